# 道路交通信号：标志、标线、信号灯和交通警察手势（带图）

[028001]
chp: 02
type: tf
answer: W
text: 在设有这个标志的路段上，车速不得低于60公里/小时。
pic: sign prohibit text=60
basis: GB 5768.2 道路交通标志
topics: 速度题
focus: yes

[028002]
chp: 02
type: tf
answer: W
text: 看到这个标志后，车辆的最高速度不得超过60公里/小时。
pic: sign prohibit symbol=end-speed text=60
basis: GB 5768.2 道路交通标志
topics: 速度题
focus: yes

[028003]
chp: 02
type: choice
answer: B
text: 这个标志限制的是什么？
A: 车辆之间的距离不得小于3.5米
B: 车辆装载后的高度不得超过3.5米
C: 车辆的总质量不得超过3.5吨
D: 车辆的宽度不得超过3.5米
pic: sign prohibit limit=height text=3.5m
basis: GB 5768.2 道路交通标志

[028004]
chp: 02
type: tf
answer: R
text: 这个标志表示禁止一切车辆和行人通行。
pic: sign prohibit symbol=no-passing
basis: GB 5768.2 道路交通标志
focus: yes

[028005]
chp: 02
type: choice
answer: B
text: 这个标志禁止哪类车辆驶入？
A: 拖拉机
B: 载货汽车
C: 大型客车
D: 三轮汽车
pic: sign prohibit symbol=no-truck
basis: GB 5768.2 道路交通标志

[028006]
chp: 02
type: choice
answer: D
text: 这个标志是何含义？提示对象是谁？
A: 前方设有人行横道
B: 注意行人横过道路
C: 步行街，只准行人通行
D: 禁止行人进入
pic: sign prohibit symbol=no-pedestrian
basis: GB 5768.2 道路交通标志

[028007]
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

[028008]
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

[028009]
chp: 02
type: tf
answer: W
text: 这个标志表示从此处开始禁止超车。
pic: sign prohibit symbol=end-no-overtake
basis: GB 5768.2 道路交通标志
focus: yes

[028010]
chp: 02
type: choice
answer: A
text: 这个蓝底红圈、带一条红斜杠的标志是何含义？
A: 禁止长时停车
B: 此处为收费停车场
C: 禁止车辆临时或长时停放
D: 禁止车辆驶入
pic: sign prohibit symbol=no-parking
basis: GB 5768.2 道路交通标志
focus: yes

[028011]
chp: 02
type: choice
answer: B
text: 这个标志提示前方是什么路口？
A: 环形交叉路口
B: 十字交叉路口
C: T形交叉路口
D: Y形交叉路口
pic: sign warn symbol=crossroads
basis: GB 5768.2 道路交通标志

[028012]
chp: 02
type: choice
answer: A
text: 这个标志表示前方道路是什么情况？
A: 道路左侧有支路相交的T形交叉
B: 道路右侧有支路相交的T形交叉
C: 道路左侧变窄
D: 十字交叉
pic: sign warn symbol=t-left
basis: GB 5768.2 道路交通标志
focus: yes

[028013]
chp: 02
type: tf
answer: W
text: 这个标志提示前方是反向弯路。
pic: sign warn symbol=winding
basis: GB 5768.2 道路交通标志
focus: yes

[028014]
chp: 02
type: choice
answer: C
text: 这个标志提示前方道路有什么变化？
A: 左侧变窄
B: 窄桥
C: 两侧变窄
D: 右侧变窄
pic: sign warn symbol=narrow-both
basis: GB 5768.2 道路交通标志

[028015]
chp: 02
type: choice
answer: A
text: 这个标志提示前方是什么路段？
A: 上陡坡
B: 下陡坡
C: 傍山险路
D: 路面不平
pic: sign warn symbol=steep-up text=10%
basis: GB 5768.2 道路交通标志

[028016]
chp: 02
type: choice
answer: A
text: 看到这个标志，驾驶人应当想到前方是什么路段？
A: 易滑路段
B: 事故易发路段
C: 路面不平
D: 连续弯路
pic: sign warn symbol=slippery
basis: GB 5768.2 道路交通标志

[028017]
chp: 02
type: choice
answer: D
text: 这个标志提示前方有什么？
A: 过水路面
B: 涵洞
C: 窄桥
D: 隧道
pic: sign warn symbol=tunnel
basis: GB 5768.2 道路交通标志

[028018]
chp: 02
type: tf
answer: W
text: 这个标志提示前方是无人看守的铁道路口。
pic: sign warn symbol=railway-guarded
basis: GB 5768.2 道路交通标志
focus: yes

[028019]
chp: 02
type: choice
answer: D
text: 这个带感叹号的警告标志是何含义？
A: 禁止通行
B: 事故易发路段
C: 注意落石
D: 注意危险
pic: sign warn symbol=danger
basis: GB 5768.2 道路交通标志

[028020]
chp: 02
type: tf
answer: R
text: 这个标志提示前方是环形交叉路口。
pic: sign warn symbol=roundabout
basis: GB 5768.2 道路交通标志
focus: yes

[028021]
chp: 02
type: choice
answer: B
text: 这个蓝色圆形、带三个环绕箭头的标志是何含义？
A: 注意车辆合流
B: 环岛行驶
C: 注意环形交叉
D: 准许掉头
pic: sign indicate arrow=roundabout
basis: GB 5768.2 道路交通标志
focus: yes

[028022]
chp: 02
type: tf
answer: W
text: 这个标志表示此处禁止掉头。
pic: sign indicate arrow=uturn
basis: GB 5768.2 道路交通标志
focus: yes

[028023]
chp: 02
type: choice
answer: C
text: 车辆行至设有这个标志的地点，驾驶人应当怎样做？
A: 停车让行
B: 禁止鸣喇叭
C: 鸣喇叭示意
D: 开启远光灯
pic: sign indicate symbol=horn
basis: GB 5768.2 道路交通标志
focus: yes

[028024]
chp: 02
type: choice
answer: A
text: 这个蓝色方形标志设在什么位置？
A: 人行横道处
B: 公交车站
C: 学校门口
D: 步行街入口
pic: sign indicate symbol=crossing
basis: GB 5768.2 道路交通标志

[028025]
chp: 02
type: choice
answer: B
text: 在高速公路上看到这个标志，表示什么？
A: 前方500米处是入口
B: 距前方出口还有500米
C: 距前方服务区还有500米
D: 前方500米处是收费站
pic: sign guide color=green text=出口|500m icon=exit
basis: GB 5768.2 道路交通标志
topics: 距离题

[028026]
chp: 02
type: tf
answer: R
text: 图中路面中心为黄色虚线，在确保安全的情况下可以越线超车。
pic: marking center-yellow-dashed
basis: GB 5768.3 道路交通标线

[028027]
chp: 02
type: choice
answer: D
text: 图中红色车一侧是黄色虚线、对侧是黄色实线，这表示什么？
A: 两侧车辆都可以越线
B: 两侧车辆都不得越线
C: 只有对向车辆可以越线
D: 红色车在确保安全时可以越线超车或转弯
pic: marking yellow-solid-dashed dashed=ego
basis: GB 5768.3 道路交通标线
focus: yes

[028028]
chp: 02
type: choice
answer: C
text: 图中路口的两条白色虚线和倒三角形标记表示什么？
A: 停车让行，必须停车
B: 前方有人行横道
C: 减速让行，让干路车辆先行
D: 禁止驶入
pic: marking yield-line
basis: GB 5768.3 道路交通标线
focus: yes

[028029]
chp: 02
type: choice
answer: C
text: 图中车道内的白色菱形图案提示什么？
A: 前方路口需要让行
B: 前方有减速带
C: 前方接近人行横道
D: 前方车道数减少
pic: marking crosswalk-ahead
basis: GB 5768.3 道路交通标线
focus: yes

[028030]
chp: 02
type: choice
answer: A
text: 图中最右侧车道的导向箭头表示该车道可以怎样行驶？
A: 直行或向右转弯
B: 直行或向左转弯
C: 只能向右转弯
D: 只能直行
pic: marking arrows arrow=left,straight,straight-right
basis: GB 5768.3 道路交通标线

[028031]
chp: 02
type: choice
answer: B
text: 图中左转车道前方的待转区，左转车辆应在什么时候驶入等候？
A: 只在夜间驶入
B: 同方向直行信号灯为绿灯时
C: 任何时候都可以驶入
D: 左转和直行信号灯都为红灯时
pic: marking left-wait
basis: GB 5768.3 道路交通标线
focus: yes

[028032]
chp: 02
type: tf
answer: R
text: 图中道路边缘的黄色虚线表示禁止路边长时停放车辆，但允许临时停车。
pic: marking curb-yellow-dashed
basis: GB 5768.3 道路交通标线
focus: yes

[028033]
chp: 02
type: tf
answer: R
text: 图中红灯亮时，右转弯的车辆在不妨碍被放行的车辆、行人通行的情况下，可以通行。
pic: light red
basis: 道路交通安全法实施条例第三十八条
focus: yes

[028034]
chp: 02
type: tf
answer: W
text: 图中绿灯亮时，转弯的车辆可以优先于被放行的直行车辆和行人通行。
pic: light green
basis: 道路交通安全法实施条例第三十八条

[028035]
chp: 02
type: tf
answer: R
text: 图中左转箭头灯为绿色、圆形灯为红色，左转弯的车辆可以通行。
pic: light green-arrow-left red
basis: 道路交通安全法实施条例第四十一条

[028036]
chp: 02
type: choice
answer: B
text: 图中两条车道上方的车道信号灯表示什么？
A: 两条车道都禁止通行
B: 左侧车道禁止通行，右侧车道准许通行
C: 左侧车道准许通行，右侧车道禁止通行
D: 两条车道都准许通行
pic: light red-x green-down
basis: 道路交通安全法实施条例第四十条
focus: yes

[028037]
chp: 02
type: tf
answer: R
text: 图中交通警察的手势是直行信号。
pic: police gesture=straight
basis: 交通警察手势信号

[028038]
chp: 02
type: tf
answer: R
text: 图中交通警察的手势是左转弯待转信号。
pic: police gesture=left-wait
basis: 交通警察手势信号
focus: yes

[028039]
chp: 02
type: tf
answer: W
text: 图中交通警察的手势是示意车辆靠边停车信号。
pic: police gesture=lane-change
basis: 交通警察手势信号
focus: yes

[028040]
chp: 02
type: choice
answer: B
text: 看到交通警察做出图中的手势，驾驶人应当怎样？
A: 立即变更车道
B: 将车辆靠边停车
C: 加速通过路口
D: 向左转弯
pic: police gesture=pull-over
basis: 交通警察手势信号
