# 道路交通信号：标志、标线、信号灯和交通警察手势（带图）

[028001]
chp: 02
type: choice
answer: C
text: 这个标志是何含义？
A: 建议行驶速度为40公里/小时
B: 最低限速为40公里/小时
C: 最高限速为40公里/小时
D: 解除40公里/小时的限速
pic: sign prohibit text=40
basis: GB 5768.2 道路交通标志
topics: 速度题
focus: yes

[028002]
chp: 02
type: tf
answer: W
text: 在设有这个标志的路段上，车速不得低于60公里/小时。
pic: sign prohibit text=60
basis: GB 5768.2 道路交通标志
topics: 速度题
focus: yes

[028003]
chp: 02
type: choice
answer: B
text: 驶过一段路后看到这个标志，表示什么？
A: 前方路段最低限速40公里/小时
B: 解除最高40公里/小时的速度限制
C: 前方路段最高限速40公里/小时
D: 前方40公里内禁止超车
pic: sign prohibit symbol=end-speed text=40
basis: GB 5768.2 道路交通标志
topics: 速度题
focus: yes

[028004]
chp: 02
type: tf
answer: W
text: 这个标志表示前方道路只准行人通行，禁止非机动车进入。
pic: sign prohibit symbol=no-entry
basis: GB 5768.2 道路交通标志
focus: yes

[028005]
chp: 02
type: tf
answer: R
text: 这个标志表示禁止一切车辆和行人通行。
pic: sign prohibit symbol=no-passing
basis: GB 5768.2 道路交通标志
focus: yes

[028006]
chp: 02
type: choice
answer: D
text: 道路入口处设置这个标志，表示什么？
A: 注意摩托车
B: 摩托车专用道路
C: 禁止非机动车进入
D: 禁止摩托车驶入
pic: sign prohibit symbol=no-motorcycle
basis: GB 5768.2 道路交通标志

[028007]
chp: 02
type: choice
answer: D
text: 在设有这个标志的路段行驶，驾驶人应当怎样？
A: 只准短促鸣喇叭
B: 须鸣喇叭提示
C: 夜间可以鸣喇叭
D: 不得鸣喇叭
pic: sign prohibit symbol=no-horn
basis: GB 5768.2 道路交通标志
focus: yes

[028008]
chp: 02
type: choice
answer: B
text: 前方路口设置这个标志，表示什么？
A: 只准向左转弯
B: 禁止向左转弯
C: 禁止掉头
D: 禁止直行
pic: sign prohibit symbol=no-left
basis: GB 5768.2 道路交通标志

[028009]
chp: 02
type: tf
answer: R
text: 这个标志表示禁止车辆掉头，但不禁止车辆向左转弯。
pic: sign prohibit symbol=no-uturn
basis: GB 5768.2 道路交通标志
focus: yes

[028010]
chp: 02
type: choice
answer: A
text: 这个红圈内有两辆车的标志是何含义？
A: 禁止超车
B: 注意前方车辆
C: 会车让行
D: 禁止并排停车
pic: sign prohibit symbol=no-overtake
basis: GB 5768.2 道路交通标志

[028011]
chp: 02
type: tf
answer: R
text: 这个标志表示禁止车辆临时或长时停放。
pic: sign prohibit symbol=no-stopping
basis: GB 5768.2 道路交通标志
focus: yes

[028012]
chp: 02
type: choice
answer: C
text: 车辆驶近设有这个标志的路口，应当怎样？
A: 减速后直接通过
B: 鸣喇叭后加速通过
C: 停车瞭望，确认安全后再通过
D: 按平时车速通过
pic: sign stop
basis: GB 5768.2 道路交通标志

[028013]
chp: 02
type: choice
answer: C
text: 车辆遇到这个倒三角形标志时，应当怎样？
A: 鸣喇叭示意干路车辆让行
B: 加速通过路口
C: 减速慢行或者停车，让干路车辆先行
D: 只在夜间需要让行
pic: sign yield
basis: GB 5768.2 道路交通标志

[028014]
chp: 02
type: choice
answer: C
text: 这个黄色三角形标志提示驾驶人注意什么？
A: 注意行人
B: 前方为步行街
C: 注意儿童
D: 前方有人行横道
pic: sign warn symbol=children
basis: GB 5768.2 道路交通标志

[028015]
chp: 02
type: choice
answer: B
text: 这个警告标志提示前方是什么道路？
A: 向右急弯路
B: 向左急弯路
C: 连续弯路
D: 反向弯路
pic: sign warn symbol=curve-left
basis: GB 5768.2 道路交通标志

[028016]
chp: 02
type: tf
answer: W
text: 这个标志提示前方是反向弯路。
pic: sign warn symbol=winding
basis: GB 5768.2 道路交通标志
focus: yes

[028017]
chp: 02
type: tf
answer: R
text: 这个标志提示前方是下陡坡，应当提前减速并选择低速挡。
pic: sign warn symbol=steep-down text=10%
basis: GB 5768.2 道路交通标志
focus: yes

[028018]
chp: 02
type: choice
answer: A
text: 这个画有火车头的标志是何含义？
A: 无人看守铁道路口
B: 前方有火车站
C: 铁路道口信号灯
D: 有人看守铁道路口
pic: sign warn symbol=railway-unguarded
basis: GB 5768.2 道路交通标志
focus: yes

[028019]
chp: 02
type: choice
answer: B
text: 这个标志是何含义？前方有何设施？
A: 注意危险
B: 注意信号灯
C: 交叉路口
D: 铁路道口
pic: sign warn symbol=signals
basis: GB 5768.2 道路交通标志

[028020]
chp: 02
type: tf
answer: W
text: 这个标志表示前方路口禁止向左转弯。
pic: sign indicate arrow=left
basis: GB 5768.2 道路交通标志
focus: yes

[028021]
chp: 02
type: choice
answer: A
text: 这个蓝色圆形标志表示什么？
A: 非机动车行驶
B: 注意非机动车
C: 非机动车停车处
D: 禁止非机动车进入
pic: sign indicate symbol=non-motor
basis: GB 5768.2 道路交通标志
focus: yes

[028022]
chp: 02
type: choice
answer: A
text: 这个标志是何含义？车辆应当怎样行驶？
A: 靠右侧道路行驶
B: 注意右侧合流
C: 向右变更车道
D: 向右转弯
pic: sign indicate arrow=keep-right
basis: GB 5768.2 道路交通标志
focus: yes

[028023]
chp: 02
type: choice
answer: C
text: 这个蓝色圆形、标有数字的标志是何含义？
A: 距前方出口50公里
B: 解除50公里/小时的限速
C: 最低限速为50公里/小时
D: 最高限速为50公里/小时
pic: sign indicate symbol=min-speed text=50
basis: GB 5768.2 道路交通标志
topics: 速度题
focus: yes

[028024]
chp: 02
type: choice
answer: A
text: 图中路面中心的黄色实线是什么含义？
A: 禁止跨越对向车行道分界线
B: 潮汐车道线
C: 可跨越对向车行道分界线
D: 同向车行道分界线
pic: marking center-yellow-solid
basis: GB 5768.3 道路交通标线

[028025]
chp: 02
type: tf
answer: W
text: 在图中这种路段，对向没有来车时可以越过中心双黄线超车。
pic: marking center-yellow-double
basis: GB 5768.3 道路交通标线
focus: yes

[028026]
chp: 02
type: choice
answer: A
text: 图中红色车一侧是黄色虚线、对侧是黄色实线，这表示什么？
A: 红色车在确保安全时可以越线超车或转弯
B: 两侧车辆都可以越线
C: 两侧车辆都不得越线
D: 只有对向车辆可以越线
pic: marking yellow-solid-dashed dashed=ego
basis: GB 5768.3 道路交通标线
focus: yes

[028027]
chp: 02
type: tf
answer: W
text: 图中红色车一侧为黄色实线，红色车可以越过中心线超车。
pic: marking yellow-solid-dashed dashed=other
basis: GB 5768.3 道路交通标线
focus: yes

[028028]
chp: 02
type: tf
answer: R
text: 图中同向车道之间为白色实线，红色车不得越线变更车道。
pic: marking lane-white-solid
basis: GB 5768.3 道路交通标线

[028029]
chp: 02
type: choice
answer: D
text: 机动车在图中黄色网格标线区域内，应当怎样？
A: 可以在夜间停车
B: 可以停车上下乘客
C: 可以临时停车
D: 不得以任何原因停车
pic: marking grid
basis: GB 5768.3 道路交通标线

[028030]
chp: 02
type: choice
answer: C
text: 图中道路边缘的黄色实线表示什么？
A: 允许路边停车
B: 路边为非机动车道
C: 禁止路边临时或长时停车
D: 禁止路边长时停车，允许临时停车
pic: marking curb-yellow-solid
basis: GB 5768.3 道路交通标线
focus: yes

[028031]
chp: 02
type: choice
answer: B
text: 图中信号灯亮时，直行车辆应当怎样？
A: 鸣喇叭后通过
B: 在停止线以外停车等候
C: 确认安全后通过
D: 减速慢行通过
pic: light red
basis: 道路交通安全法实施条例第三十八条

[028032]
chp: 02
type: tf
answer: R
text: 图中黄灯亮时，已越过停止线的车辆可以继续通行。
pic: light yellow
basis: 道路交通安全法实施条例第三十八条
focus: yes

[028033]
chp: 02
type: choice
answer: C
text: 图中左侧箭头灯为红色、右侧圆形灯为绿色，左转弯的车辆应当怎样？
A: 可以向左转弯
B: 借直行车道左转弯
C: 在停止线以外停车等候
D: 鸣喇叭后左转弯
pic: light red-arrow-left green
basis: 道路交通安全法实施条例第四十一条
focus: yes

[028034]
chp: 02
type: choice
answer: A
text: 路口的黄灯像图中这样持续闪烁，表示什么？
A: 车辆、行人通行时注意瞭望，确认安全后通过
B: 准许车辆优先通行
C: 信号灯出现故障，可以加速通过
D: 禁止车辆通行
pic: light yellow-flash
basis: 道路交通安全法实施条例第四十二条
focus: yes

[028035]
chp: 02
type: tf
answer: W
text: 图中绿灯亮时，转弯的车辆可以优先于被放行的直行车辆和行人通行。
pic: light green
basis: 道路交通安全法实施条例第三十八条

[028036]
chp: 02
type: choice
answer: C
text: 图中交通警察的手势是什么信号？
A: 直行信号
B: 减速慢行信号
C: 停止信号
D: 示意车辆靠边停车信号
pic: police gesture=stop
basis: 交通警察手势信号
focus: yes

[028037]
chp: 02
type: choice
answer: B
text: 图中交通警察的手势表示什么？
A: 右转弯信号
B: 左转弯信号
C: 左转弯待转信号
D: 变道信号
pic: police gesture=left
basis: 交通警察手势信号
focus: yes

[028038]
chp: 02
type: choice
answer: D
text: 交通警察发出图中的手势信号，表示什么？
A: 减速慢行信号
B: 变道信号
C: 左转弯信号
D: 右转弯信号
pic: police gesture=right
basis: 交通警察手势信号
focus: yes

[028039]
chp: 02
type: choice
answer: B
text: 图中交通警察做出的是哪种手势信号？
A: 变道信号
B: 减速慢行信号
C: 停止信号
D: 左转弯待转信号
pic: police gesture=slow
basis: 交通警察手势信号

[028040]
chp: 02
type: tf
answer: W
text: 图中交通警察的手势是示意车辆靠边停车信号。
pic: police gesture=lane-change
basis: 交通警察手势信号
focus: yes

[028041]
chp: 02
type: tf
answer: R
text: 驾驶摩托车遇到这个标志，不得驶入该道路。
pic: sign prohibit symbol=no-motorcycle
basis: GB 5768.2 道路交通标志
