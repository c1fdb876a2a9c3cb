# 道路交通信号：标志、标线、信号灯和交通警察手势（带图）

[028001]
chp: 02
type: choice
answer: C
text: 这个标志是何含义？
A: 最低限速为40公里/小时
B: 建议行驶速度为40公里/小时
C: 最高限速为40公里/小时
D: 解除40公里/小时的限速
pic: sign prohibit text=40
basis: GB 5768.2 道路交通标志
topics: 速度题
focus: yes

[028002]
chp: 02
type: choice
answer: C
text: 驶过一段路后看到这个标志，表示什么？
A: 前方路段最低限速40公里/小时
B: 前方40公里内禁止超车
C: 解除最高40公里/小时的速度限制
D: 前方路段最高限速40公里/小时
pic: sign prohibit symbol=end-speed text=40
basis: GB 5768.2 道路交通标志
topics: 速度题
focus: yes

[028003]
chp: 02
type: tf
answer: W
text: 看到这个标志后，车辆的最高速度不得超过60公里/小时。
pic: sign prohibit symbol=end-speed text=60
basis: GB 5768.2 道路交通标志
topics: 速度题
focus: yes

[028004]
chp: 02
type: tf
answer: W
text: 在设有这个标志的路段上，车速不得低于60公里/小时。
pic: sign prohibit text=60
basis: GB 5768.2 道路交通标志
topics: 速度题
focus: yes

[028005]
chp: 02
type: choice
answer: D
text: 这个标志限制的是什么？
A: 车辆的宽度不得超过3.5米
B: 车辆的总质量不得超过3.5吨
C: 车辆之间的距离不得小于3.5米
D: 车辆装载后的高度不得超过3.5米
pic: sign prohibit limit=height text=3.5m
basis: GB 5768.2 道路交通标志

[028006]
chp: 02
type: tf
answer: R
text: 这个标志表示禁止装载宽度超过3米的车辆通行。
pic: sign prohibit limit=width text=3m
basis: GB 5768.2 道路交通标志

[028007]
chp: 02
type: choice
answer: C
text: 驾驶装载后总质量为12吨的货车行至这个标志前，应当怎样？
A: 减速慢行后通过
B: 鸣喇叭示意后通过
C: 不得驶入，另选道路行驶
D: 卸下部分货物前可以先行通过
pic: sign prohibit limit=weight text=10t
basis: GB 5768.2 道路交通标志

[028008]
chp: 02
type: choice
answer: C
text: 路口设置的这个标志是何含义？
A: 禁止一切车辆和行人通行
B: 前方道路施工
C: 禁止车辆驶入
D: 禁止车辆长时停放
pic: sign prohibit symbol=no-entry
basis: GB 5768.2 道路交通标志
focus: yes

[028009]
chp: 02
type: tf
answer: R
text: 这个标志表示禁止一切车辆和行人通行。
pic: sign prohibit symbol=no-passing
basis: GB 5768.2 道路交通标志
focus: yes

[028010]
chp: 02
type: tf
answer: W
text: 这个标志表示前方道路只准行人通行，禁止非机动车进入。
pic: sign prohibit symbol=no-entry
basis: GB 5768.2 道路交通标志
focus: yes

[028011]
chp: 02
type: choice
answer: D
text: 这个标志禁止哪类车辆驶入？
A: 拖拉机
B: 大型客车
C: 三轮汽车
D: 载货汽车
pic: sign prohibit symbol=no-truck
basis: GB 5768.2 道路交通标志

[028012]
chp: 02
type: choice
answer: B
text: 设有这个标志的道路禁止哪种车辆驶入？
A: 拖拉机
B: 大型客车
C: 小型客车
D: 载货汽车
pic: sign prohibit symbol=no-bus
basis: GB 5768.2 道路交通标志

[028013]
chp: 02
type: choice
answer: D
text: 道路入口处设置这个标志，表示什么？
A: 摩托车专用道路
B: 注意摩托车
C: 禁止非机动车进入
D: 禁止摩托车驶入
pic: sign prohibit symbol=no-motorcycle
basis: GB 5768.2 道路交通标志

[028014]
chp: 02
type: tf
answer: W
text: 这个标志表示前方为非机动车专用道路。
pic: sign prohibit symbol=no-bicycle
basis: GB 5768.2 道路交通标志
focus: yes

[028015]
chp: 02
type: choice
answer: A
text: 这个标志是何含义？提示对象是谁？
A: 禁止行人进入
B: 注意行人横过道路
C: 前方设有人行横道
D: 步行街，只准行人通行
pic: sign prohibit symbol=no-pedestrian
basis: GB 5768.2 道路交通标志

[028016]
chp: 02
type: choice
answer: B
text: 在设有这个标志的路段行驶，驾驶人应当怎样？
A: 须鸣喇叭提示
B: 不得鸣喇叭
C: 夜间可以鸣喇叭
D: 只准短促鸣喇叭
pic: sign prohibit symbol=no-horn
basis: GB 5768.2 道路交通标志
focus: yes

[028017]
chp: 02
type: choice
answer: A
text: 前方路口设置这个标志，表示什么？
A: 禁止向左转弯
B: 禁止掉头
C: 只准向左转弯
D: 禁止直行
pic: sign prohibit symbol=no-left
basis: GB 5768.2 道路交通标志

[028018]
chp: 02
type: tf
answer: W
text: 这个标志表示前方路口只准车辆向右转弯。
pic: sign prohibit symbol=no-right
basis: GB 5768.2 道路交通标志

[028019]
chp: 02
type: choice
answer: C
text: 这个标志禁止车辆怎样行驶？
A: 禁止左转弯
B: 禁止倒车
C: 禁止直行
D: 禁止右转弯
pic: sign prohibit symbol=no-straight
basis: GB 5768.2 道路交通标志

[028020]
chp: 02
type: tf
answer: R
text: 这个标志表示禁止车辆掉头，但不禁止车辆向左转弯。
pic: sign prohibit symbol=no-uturn
basis: GB 5768.2 道路交通标志
focus: yes

[028021]
chp: 02
type: choice
answer: A
text: 这个标志表示前方路口车辆不得怎样行驶？
A: 向左和向右转弯
B: 直行和向左转弯
C: 直行和向右转弯
D: 掉头
pic: sign prohibit symbol=no-left-right
basis: GB 5768.2 道路交通标志

[028022]
chp: 02
type: tf
answer: W
text: 这个标志表示前方路口只准直行和向左转弯。
pic: sign prohibit symbol=no-straight-left
basis: GB 5768.2 道路交通标志
focus: yes

[028023]
chp: 02
type: choice
answer: D
text: 这个红圈内有两辆车的标志是何含义？
A: 注意前方车辆
B: 会车让行
C: 禁止并排停车
D: 禁止超车
pic: sign prohibit symbol=no-overtake
basis: GB 5768.2 道路交通标志

[028024]
chp: 02
type: tf
answer: W
text: 这个标志表示从此处开始禁止超车。
pic: sign prohibit symbol=end-no-overtake
basis: GB 5768.2 道路交通标志
focus: yes

[028025]
chp: 02
type: choice
answer: A
text: 这个蓝底红圈、带一条红斜杠的标志是何含义？
A: 禁止长时停车
B: 禁止车辆临时或长时停放
C: 此处为收费停车场
D: 禁止车辆驶入
pic: sign prohibit symbol=no-parking
basis: GB 5768.2 道路交通标志
focus: yes

[028026]
chp: 02
type: tf
answer: R
text: 这个标志表示禁止车辆临时或长时停放。
pic: sign prohibit symbol=no-stopping
basis: GB 5768.2 道路交通标志
focus: yes

[028027]
chp: 02
type: choice
answer: D
text: 车辆驶近设有这个标志的路口，应当怎样？
A: 减速后直接通过
B: 鸣喇叭后加速通过
C: 按平时车速通过
D: 停车瞭望，确认安全后再通过
pic: sign stop
basis: GB 5768.2 道路交通标志

[028028]
chp: 02
type: choice
answer: A
text: 车辆遇到这个倒三角形标志时，应当怎样？
A: 减速慢行或者停车，让干路车辆先行
B: 鸣喇叭示意干路车辆让行
C: 只在夜间需要让行
D: 加速通过路口
pic: sign yield
basis: GB 5768.2 道路交通标志

[028029]
chp: 02
type: choice
answer: C
text: 这个黄色三角形标志提示驾驶人注意什么？
A: 前方为步行街
B: 前方有人行横道
C: 注意儿童
D: 注意行人
pic: sign warn symbol=children
basis: GB 5768.2 道路交通标志

[028030]
chp: 02
type: tf
answer: W
text: 这个标志提示前方为行人专用道路，车辆禁止驶入。
pic: sign warn symbol=pedestrian
basis: GB 5768.2 道路交通标志

[028031]
chp: 02
type: choice
answer: B
text: 这个标志提示前方是什么路口？
A: T形交叉路口
B: 十字交叉路口
C: 环形交叉路口
D: Y形交叉路口
pic: sign warn symbol=crossroads
basis: GB 5768.2 道路交通标志

[028032]
chp: 02
type: tf
answer: W
text: 这个标志提示前方是十字交叉路口。
pic: sign warn symbol=t-junction
basis: GB 5768.2 道路交通标志

[028033]
chp: 02
type: choice
answer: A
text: 这个标志表示前方道路是什么情况？
A: 道路左侧有支路相交的T形交叉
B: 道路右侧有支路相交的T形交叉
C: 十字交叉
D: 道路左侧变窄
pic: sign warn symbol=t-left
basis: GB 5768.2 道路交通标志
focus: yes

[028034]
chp: 02
type: choice
answer: C
text: 这个警告标志提示前方是什么道路？
A: 连续弯路
B: 反向弯路
C: 向左急弯路
D: 向右急弯路
pic: sign warn symbol=curve-left
basis: GB 5768.2 道路交通标志

[028035]
chp: 02
type: tf
answer: R
text: 这个标志提示前方是向右急弯路。
pic: sign warn symbol=curve-right
basis: GB 5768.2 道路交通标志

[028036]
chp: 02
type: choice
answer: B
text: 这个标志提示前方道路线形是什么？
A: 左侧变窄
B: 反向弯路
C: 向左急弯路
D: 连续弯路
pic: sign warn symbol=reverse-curve-left
basis: GB 5768.2 道路交通标志
focus: yes

[028037]
chp: 02
type: tf
answer: W
text: 这个标志提示前方是反向弯路。
pic: sign warn symbol=winding
basis: GB 5768.2 道路交通标志
focus: yes

[028038]
chp: 02
type: choice
answer: A
text: 这个标志提示前方道路有什么变化？
A: 两侧变窄
B: 左侧变窄
C: 窄桥
D: 右侧变窄
pic: sign warn symbol=narrow-both
basis: GB 5768.2 道路交通标志

[028039]
chp: 02
type: tf
answer: R
text: 这个标志提示前方道路右侧变窄。
pic: sign warn symbol=narrow-right
basis: GB 5768.2 道路交通标志

[028040]
chp: 02
type: choice
answer: D
text: 这个标志提示前方是什么路段？
A: 下陡坡
B: 傍山险路
C: 路面不平
D: 上陡坡
pic: sign warn symbol=steep-up text=10%
basis: GB 5768.2 道路交通标志

[028041]
chp: 02
type: tf
answer: R
text: 这个标志提示前方是下陡坡，应当提前减速并选择低速挡。
pic: sign warn symbol=steep-down text=10%
basis: GB 5768.2 道路交通标志
focus: yes

[028042]
chp: 02
type: choice
answer: D
text: 看到这个标志，驾驶人应当想到前方是什么路段？
A: 事故易发路段
B: 连续弯路
C: 路面不平
D: 易滑路段
pic: sign warn symbol=slippery
basis: GB 5768.2 道路交通标志

[028043]
chp: 02
type: choice
answer: D
text: 这个标志提示前方路段有什么危险？
A: 注意横风
B: 路面不平
C: 前方有隧道
D: 注意落石
pic: sign warn symbol=rocks
basis: GB 5768.2 道路交通标志

[028044]
chp: 02
type: choice
answer: B
text: 这个标志提示前方有什么？
A: 窄桥
B: 隧道
C: 过水路面
D: 涵洞
pic: sign warn symbol=tunnel
basis: GB 5768.2 道路交通标志

[028045]
chp: 02
type: choice
answer: A
text: 这个画有火车头的标志是何含义？
A: 无人看守铁道路口
B: 铁路道口信号灯
C: 有人看守铁道路口
D: 前方有火车站
pic: sign warn symbol=railway-unguarded
basis: GB 5768.2 道路交通标志
focus: yes

[028046]
chp: 02
type: tf
answer: W
text: 这个标志提示前方是无人看守的铁道路口。
pic: sign warn symbol=railway-guarded
basis: GB 5768.2 道路交通标志
focus: yes

[028047]
chp: 02
type: choice
answer: C
text: 这个标志是何含义？前方有何设施？
A: 铁路道口
B: 注意危险
C: 注意信号灯
D: 交叉路口
pic: sign warn symbol=signals
basis: GB 5768.2 道路交通标志

[028048]
chp: 02
type: choice
answer: D
text: 这个画有上下两个箭头的警告标志提示什么？
A: 禁止掉头
B: 单向行驶
C: 注意合流
D: 双向交通
pic: sign warn symbol=two-way
basis: GB 5768.2 道路交通标志

[028049]
chp: 02
type: choice
answer: A
text: 这个带感叹号的警告标志是何含义？
A: 注意危险
B: 注意落石
C: 事故易发路段
D: 禁止通行
pic: sign warn symbol=danger
basis: GB 5768.2 道路交通标志

[028050]
chp: 02
type: tf
answer: R
text: 这个标志提示前方是环形交叉路口。
pic: sign warn symbol=roundabout
basis: GB 5768.2 道路交通标志
focus: yes

[028051]
chp: 02
type: choice
answer: C
text: 这个黄色三角形标志是何含义？
A: 非机动车行驶
B: 禁止非机动车进入
C: 注意非机动车
D: 非机动车停车处
pic: sign warn symbol=bicycle
basis: GB 5768.2 道路交通标志
focus: yes

[028052]
chp: 02
type: choice
answer: A
text: 这个画有工人和土堆的标志提示什么？
A: 前方道路施工
B: 注意儿童
C: 事故易发路段
D: 注意行人
pic: sign warn symbol=works
basis: GB 5768.2 道路交通标志

[028053]
chp: 02
type: choice
answer: C
text: 在桥梁、山口附近看到这个标志，提示注意什么？
A: 注意路面结冰
B: 注意雾天
C: 注意横风
D: 注意落石
pic: sign warn symbol=side-wind
basis: GB 5768.2 道路交通标志

[028054]
chp: 02
type: choice
answer: A
text: 这个蓝色圆形标志是何含义？
A: 只准直行
B: 直行车道
C: 单行路
D: 禁止直行
pic: sign indicate arrow=straight
basis: GB 5768.2 道路交通标志

[028055]
chp: 02
type: tf
answer: W
text: 这个标志表示前方路口禁止向左转弯。
pic: sign indicate arrow=left
basis: GB 5768.2 道路交通标志
focus: yes

[028056]
chp: 02
type: choice
answer: A
text: 这个标志表示车辆在路口可以怎样行驶？
A: 直行和向左转弯
B: 只准向左转弯
C: 直行和向右转弯
D: 禁止直行和向左转弯
pic: sign indicate arrow=straight-left
basis: GB 5768.2 道路交通标志

[028057]
chp: 02
type: choice
answer: A
text: 这个标志表示车辆在前方路口只能怎样行驶？
A: 直行或向右转弯
B: 禁止直行和向右转弯
C: 只能向右转弯
D: 直行或向左转弯
pic: sign indicate arrow=straight-right
basis: GB 5768.2 道路交通标志

[028058]
chp: 02
type: choice
answer: C
text: 路口前设置这个蓝色圆形标志，表示车辆可以怎样行驶？
A: 前方是T形交叉路口
B: 禁止向左和向右转弯
C: 只准向左和向右转弯
D: 准许掉头
pic: sign indicate arrow=left-right
basis: GB 5768.2 道路交通标志

[028059]
chp: 02
type: choice
answer: B
text: 这个标志是何含义？车辆应当怎样行驶？
A: 注意右侧合流
B: 靠右侧道路行驶
C: 向右变更车道
D: 向右转弯
pic: sign indicate arrow=keep-right
basis: GB 5768.2 道路交通标志
focus: yes

[028060]
chp: 02
type: tf
answer: W
text: 这个标志表示车辆只准靠右侧道路行驶。
pic: sign indicate arrow=keep-left
basis: GB 5768.2 道路交通标志

[028061]
chp: 02
type: choice
answer: B
text: 这个蓝色圆形、带三个环绕箭头的标志是何含义？
A: 准许掉头
B: 环岛行驶
C: 注意车辆合流
D: 注意环形交叉
pic: sign indicate arrow=roundabout
basis: GB 5768.2 道路交通标志
focus: yes

[028062]
chp: 02
type: tf
answer: W
text: 这个标志表示此处禁止掉头。
pic: sign indicate arrow=uturn
basis: GB 5768.2 道路交通标志
focus: yes

[028063]
chp: 02
type: choice
answer: D
text: 这个蓝色圆形、画有小汽车的标志表示什么？
A: 注意车辆
B: 禁止机动车驶入
C: 小型客车停车位
D: 机动车行驶
pic: sign indicate symbol=motor
basis: GB 5768.2 道路交通标志

[028064]
chp: 02
type: choice
answer: D
text: 这个蓝色圆形标志表示什么？
A: 禁止非机动车进入
B: 非机动车停车处
C: 注意非机动车
D: 非机动车行驶
pic: sign indicate symbol=non-motor
basis: GB 5768.2 道路交通标志
focus: yes

[028065]
chp: 02
type: choice
answer: D
text: 车辆行至设有这个标志的地点，驾驶人应当怎样做？
A: 开启远光灯
B: 禁止鸣喇叭
C: 停车让行
D: 鸣喇叭示意
pic: sign indicate symbol=horn
basis: GB 5768.2 道路交通标志
focus: yes

[028066]
chp: 02
type: tf
answer: R
text: 这个标志表示该路段只供行人步行，任何车辆不准进入。
pic: sign indicate symbol=walk
basis: GB 5768.2 道路交通标志

[028067]
chp: 02
type: choice
answer: A
text: 这个蓝色圆形、标有数字的标志是何含义？
A: 最低限速为50公里/小时
B: 距前方出口50公里
C: 最高限速为50公里/小时
D: 解除50公里/小时的限速
pic: sign indicate symbol=min-speed text=50
basis: GB 5768.2 道路交通标志
topics: 速度题
focus: yes

[028068]
chp: 02
type: tf
answer: R
text: 在设有这个标志的路段，车辆行驶速度不得低于60公里/小时。
pic: sign indicate symbol=min-speed text=60
basis: GB 5768.2 道路交通标志
topics: 速度题
focus: yes

[028069]
chp: 02
type: choice
answer: C
text: 这个蓝色方形标志设在什么位置？
A: 学校门口
B: 公交车站
C: 人行横道处
D: 步行街入口
pic: sign indicate symbol=crossing
basis: GB 5768.2 道路交通标志

[028070]
chp: 02
type: tf
answer: R
text: 这个设在车道上方的标志表示该车道可以直行和向左转弯。
pic: sign indicate shape=rect arrow=straight-left
basis: GB 5768.2 道路交通标志

[028071]
chp: 02
type: choice
answer: C
text: 设在车道上方的这个标志是何含义？
A: 公交车停靠站
B: 禁止公交车驶入
C: 公交线路专用车道
D: 长途客车站
pic: sign indicate symbol=bus shape=rect
basis: GB 5768.2 道路交通标志

[028072]
chp: 02
type: choice
answer: B
text: 在高速公路上看到这个标志，表示什么？
A: 距前方服务区还有500米
B: 距前方出口还有500米
C: 前方500米处是收费站
D: 前方500米处是入口
pic: sign guide color=green text=出口|500m icon=exit
basis: GB 5768.2 道路交通标志
topics: 距离题

[028073]
chp: 02
type: tf
answer: R
text: 这个标志表示从此处到天津还有45公里，到北京还有120公里。
pic: sign guide color=green text=天津_45km|北京_120km
basis: GB 5768.2 道路交通标志
topics: 距离题

[028074]
chp: 02
type: choice
answer: A
text: 这个标志提示什么信息？
A: 前方2公里处有加油站
B: 前方2公里处有停车场
C: 前方2公里内禁止停车
D: 前方2公里处是出口
pic: sign guide color=green text=加油站|2km icon=fuel
basis: GB 5768.2 道路交通标志
topics: 距离题

[028075]
chp: 02
type: tf
answer: W
text: 这个标志表示此处禁止停放车辆。
pic: sign guide color=blue icon=parking
basis: GB 5768.2 道路交通标志

[028076]
chp: 02
type: choice
answer: C
text: 这个指路标志表示什么？
A: 前方道路就是人民路
B: 人民路禁止左转
C: 向左转可以到达人民路
D: 人民路为单行路
pic: sign guide color=blue text=人民路 icon=arrow-left
basis: GB 5768.2 道路交通标志

[028077]
chp: 02
type: choice
answer: C
text: 图中路面中心的黄色实线是什么含义？
A: 可跨越对向车行道分界线
B: 潮汐车道线
C: 禁止跨越对向车行道分界线
D: 同向车行道分界线
pic: marking center-yellow-solid
basis: GB 5768.3 道路交通标线

[028078]
chp: 02
type: tf
answer: W
text: 在图中这种路段，对向没有来车时可以越过中心双黄线超车。
pic: marking center-yellow-double
basis: GB 5768.3 道路交通标线
focus: yes

[028079]
chp: 02
type: tf
answer: R
text: 图中路面中心为黄色虚线，在确保安全的情况下可以越线超车。
pic: marking center-yellow-dashed
basis: GB 5768.3 道路交通标线

[028080]
chp: 02
type: choice
answer: C
text: 图中红色车一侧是黄色虚线、对侧是黄色实线，这表示什么？
A: 只有对向车辆可以越线
B: 两侧车辆都可以越线
C: 红色车在确保安全时可以越线超车或转弯
D: 两侧车辆都不得越线
pic: marking yellow-solid-dashed dashed=ego
basis: GB 5768.3 道路交通标线
focus: yes

[028081]
chp: 02
type: tf
answer: W
text: 图中红色车一侧为黄色实线，红色车可以越过中心线超车。
pic: marking yellow-solid-dashed dashed=other
basis: GB 5768.3 道路交通标线
focus: yes

[028082]
chp: 02
type: choice
answer: C
text: 图中两条同向车道之间的白色虚线表示什么？
A: 禁止变更车道
B: 对向车行道分界线
C: 同向车行道分界线，可以跨越变更车道
D: 非机动车道分界线
pic: marking lane-white-dashed
basis: GB 5768.3 道路交通标线

[028083]
chp: 02
type: tf
answer: R
text: 图中同向车道之间为白色实线，红色车不得越线变更车道。
pic: marking lane-white-solid
basis: GB 5768.3 道路交通标线

[028084]
chp: 02
type: choice
answer: B
text: 图中路口车道上的白色横实线是什么标线？
A: 车距确认线
B: 停止线
C: 人行横道线
D: 减速让行线
pic: marking stop-line
basis: GB 5768.3 道路交通标线

[028085]
chp: 02
type: choice
answer: D
text: 图中路口画有两条白色实线和“停”字，表示什么？
A: 人行横道线
B: 减速让行线
C: 停止线
D: 停车让行线
pic: marking stop-yield
basis: GB 5768.3 道路交通标线
focus: yes

[028086]
chp: 02
type: choice
answer: C
text: 图中路口的两条白色虚线和倒三角形标记表示什么？
A: 前方有人行横道
B: 停车让行，必须停车
C: 减速让行，让干路车辆先行
D: 禁止驶入
pic: marking yield-line
basis: GB 5768.3 道路交通标线
focus: yes

[028087]
chp: 02
type: tf
answer: W
text: 图中路面上的白色条纹是减速标线，车辆可以按原速通过。
pic: marking zebra
basis: GB 5768.3 道路交通标线

[028088]
chp: 02
type: choice
answer: D
text: 图中车道内的白色菱形图案提示什么？
A: 前方路口需要让行
B: 前方有减速带
C: 前方车道数减少
D: 前方接近人行横道
pic: marking crosswalk-ahead
basis: GB 5768.3 道路交通标线
focus: yes

[028089]
chp: 02
type: choice
answer: B
text: 机动车在图中黄色网格标线区域内，应当怎样？
A: 可以临时停车
B: 不得以任何原因停车
C: 可以在夜间停车
D: 可以停车上下乘客
pic: marking grid
basis: GB 5768.3 道路交通标线

[028090]
chp: 02
type: tf
answer: W
text: 图中的导流线区域，车辆可以压线或驶入行驶。
pic: marking diversion
basis: GB 5768.3 道路交通标线

[028091]
chp: 02
type: choice
answer: B
text: 图中最右侧车道的导向箭头表示该车道可以怎样行驶？
A: 只能直行
B: 直行或向右转弯
C: 直行或向左转弯
D: 只能向右转弯
pic: marking arrows arrow=left,straight,straight-right
basis: GB 5768.3 道路交通标线

[028092]
chp: 02
type: tf
answer: R
text: 图中最左侧车道的导向箭头表示该车道可以掉头。
pic: marking arrows arrow=uturn,left,straight,right
basis: GB 5768.3 道路交通标线

[028093]
chp: 02
type: choice
answer: B
text: 图中最左侧车道可以怎样行驶？
A: 直行或左转弯
B: 直行或掉头
C: 只能左转弯
D: 只能掉头
pic: marking arrows arrow=straight-uturn,straight,right
basis: GB 5768.3 道路交通标线

[028094]
chp: 02
type: tf
answer: W
text: 图中中间车道的车辆可以在路口向右转弯。
pic: marking arrows arrow=left,straight,right
basis: GB 5768.3 道路交通标线

[028095]
chp: 02
type: tf
answer: R
text: 图中标有“公交专用”的车道，其他车辆在规定时段内不得驶入。
pic: marking bus-lane
basis: GB 5768.3 道路交通标线

[028096]
chp: 02
type: choice
answer: C
text: 图中道路边缘的黄色实线表示什么？
A: 路边为非机动车道
B: 禁止路边长时停车，允许临时停车
C: 禁止路边临时或长时停车
D: 允许路边停车
pic: marking curb-yellow-solid
basis: GB 5768.3 道路交通标线
focus: yes

[028097]
chp: 02
type: tf
answer: R
text: 图中道路边缘的黄色虚线表示禁止路边长时停放车辆，但允许临时停车。
pic: marking curb-yellow-dashed
basis: GB 5768.3 道路交通标线
focus: yes

[028098]
chp: 02
type: choice
answer: A
text: 图中车道内的黄色数字表示什么？
A: 该车道最高速度为60公里/小时
B: 该车道最低速度为60公里/小时
C: 该车道编号为60
D: 距下一出口60公里
pic: marking speed text=60
basis: GB 5768.3 道路交通标线
topics: 速度题

[028099]
chp: 02
type: choice
answer: D
text: 图中车道上一组组白色横向虚线有什么作用？
A: 标示停车位置
B: 标示车道数量
C: 提示前方有人行横道
D: 提示驾驶人减速慢行
pic: marking decel
basis: GB 5768.3 道路交通标线

[028100]
chp: 02
type: choice
answer: A
text: 图中左转车道前方的待转区，左转车辆应在什么时候驶入等候？
A: 同方向直行信号灯为绿灯时
B: 左转和直行信号灯都为红灯时
C: 任何时候都可以驶入
D: 只在夜间驶入
pic: marking left-wait
basis: GB 5768.3 道路交通标线
focus: yes

[028101]
chp: 02
type: tf
answer: R
text: 图中高速公路上的白色横线是车距确认线，用于帮助驾驶人确认与前车的距离。
pic: marking distance
basis: GB 5768.3 道路交通标线
topics: 距离题

[028102]
chp: 02
type: choice
answer: A
text: 图中信号灯亮时，直行车辆应当怎样？
A: 在停止线以外停车等候
B: 鸣喇叭后通过
C: 确认安全后通过
D: 减速慢行通过
pic: light red
basis: 道路交通安全法实施条例第三十八条

[028103]
chp: 02
type: tf
answer: R
text: 图中红灯亮时，右转弯的车辆在不妨碍被放行的车辆、行人通行的情况下，可以通行。
pic: light red
basis: 道路交通安全法实施条例第三十八条
focus: yes

[028104]
chp: 02
type: tf
answer: R
text: 图中黄灯亮时，已越过停止线的车辆可以继续通行。
pic: light yellow
basis: 道路交通安全法实施条例第三十八条
focus: yes

[028105]
chp: 02
type: tf
answer: W
text: 图中黄灯亮时，未越过停止线的车辆可以加速越过停止线。
pic: light yellow
basis: 道路交通安全法实施条例第三十八条
focus: yes

[028106]
chp: 02
type: tf
answer: W
text: 图中绿灯亮时，转弯的车辆可以优先于被放行的直行车辆和行人通行。
pic: light green
basis: 道路交通安全法实施条例第三十八条

[028107]
chp: 02
type: choice
answer: D
text: 路口的黄灯像图中这样持续闪烁，表示什么？
A: 信号灯出现故障，可以加速通过
B: 准许车辆优先通行
C: 禁止车辆通行
D: 车辆、行人通行时注意瞭望，确认安全后通过
pic: light yellow-flash
basis: 道路交通安全法实施条例第四十二条
focus: yes

[028108]
chp: 02
type: choice
answer: A
text: 图中左侧箭头灯为红色、右侧圆形灯为绿色，左转弯的车辆应当怎样？
A: 在停止线以外停车等候
B: 可以向左转弯
C: 借直行车道左转弯
D: 鸣喇叭后左转弯
pic: light red-arrow-left green
basis: 道路交通安全法实施条例第四十一条
focus: yes

[028109]
chp: 02
type: tf
answer: R
text: 图中左转箭头灯为绿色、圆形灯为红色，左转弯的车辆可以通行。
pic: light green-arrow-left red
basis: 道路交通安全法实施条例第四十一条

[028110]
chp: 02
type: choice
answer: D
text: 图中三组方向指示信号灯亮时，准许哪个方向的车辆通行？
A: 任何方向都不准通行
B: 向左转弯
C: 直行
D: 向右转弯
pic: light red-arrow-left red-arrow-straight green-arrow-right
basis: 道路交通安全法实施条例第四十一条

[028111]
chp: 02
type: choice
answer: C
text: 图中两条车道上方的车道信号灯表示什么？
A: 两条车道都禁止通行
B: 两条车道都准许通行
C: 左侧车道禁止通行，右侧车道准许通行
D: 左侧车道准许通行，右侧车道禁止通行
pic: light red-x green-down
basis: 道路交通安全法实施条例第四十条
focus: yes

[028112]
chp: 02
type: tf
answer: W
text: 图中人行横道信号灯亮时，行人可以进入人行横道。
pic: light red-ped
basis: 道路交通安全法实施条例第三十九条

[028113]
chp: 02
type: choice
answer: B
text: 图中交通警察的手势是什么信号？
A: 直行信号
B: 停止信号
C: 减速慢行信号
D: 示意车辆靠边停车信号
pic: police gesture=stop
basis: 交通警察手势信号
focus: yes

[028114]
chp: 02
type: tf
answer: R
text: 图中交通警察的手势是直行信号。
pic: police gesture=straight
basis: 交通警察手势信号

[028115]
chp: 02
type: choice
answer: B
text: 图中交通警察的手势表示什么？
A: 左转弯待转信号
B: 左转弯信号
C: 右转弯信号
D: 变道信号
pic: police gesture=left
basis: 交通警察手势信号
focus: yes

[028116]
chp: 02
type: tf
answer: R
text: 图中交通警察的手势是左转弯待转信号。
pic: police gesture=left-wait
basis: 交通警察手势信号
focus: yes

[028117]
chp: 02
type: choice
answer: A
text: 交通警察发出图中的手势信号，表示什么？
A: 右转弯信号
B: 减速慢行信号
C: 变道信号
D: 左转弯信号
pic: police gesture=right
basis: 交通警察手势信号
focus: yes

[028118]
chp: 02
type: tf
answer: W
text: 图中交通警察的手势是示意车辆靠边停车信号。
pic: police gesture=lane-change
basis: 交通警察手势信号
focus: yes

[028119]
chp: 02
type: choice
answer: D
text: 图中交通警察做出的是哪种手势信号？
A: 左转弯待转信号
B: 停止信号
C: 变道信号
D: 减速慢行信号
pic: police gesture=slow
basis: 交通警察手势信号

[028120]
chp: 02
type: choice
answer: D
text: 看到交通警察做出图中的手势，驾驶人应当怎样？
A: 加速通过路口
B: 立即变更车道
C: 向左转弯
D: 将车辆靠边停车
pic: police gesture=pull-over
basis: 交通警察手势信号

[028121]
chp: 02
type: tf
answer: W
text: 交通警察做出图中的手势时，前方车辆可以在不妨碍其他车辆通行的情况下右转弯。
pic: police gesture=stop
basis: 交通警察手势信号
focus: yes

[028122]
chp: 02
type: choice
answer: B
text: 路口前设置的这个禁令标志表示什么？
A: 禁止直行和向左转弯
B: 禁止直行和向右转弯
C: 只准直行和向右转弯
D: 禁止向右转弯和掉头
pic: sign prohibit symbol=no-straight-right
basis: GB 5768.2 道路交通标志

[028123]
chp: 02
type: choice
answer: B
text: 图中掉头方向的箭头灯为红色，表示什么？
A: 准许车辆掉头
B: 禁止车辆掉头
C: 掉头车辆优先通行
D: 注意前方掉头车辆
pic: light red-arrow-uturn
basis: 道路交通信号灯常识

[028124]
chp: 02
type: choice
answer: B
text: 在高速公路上看到这个标志，表示前方有什么？
A: 1公里处有收费站
B: 1公里处有服务区
C: 1公里处有出口
D: 1公里内禁止停车
pic: sign guide color=green text=服务区|1km
basis: GB 5768.2 道路交通标志
topics: 距离题

[028125]
chp: 02
type: choice
answer: A
text: 这个警告标志提示前方道路的形状是什么？
A: 道路右侧有支路相交的T形交叉
B: 十字交叉
C: 道路右侧变窄
D: 道路左侧有支路相交的T形交叉
pic: sign warn symbol=t-right
basis: GB 5768.2 道路交通标志
