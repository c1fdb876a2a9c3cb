# 第二章 道路交通信号及其含义（摩托车）

[020001]
chp: 02
type: tf
answer: R
text: 绿灯亮时，准许车辆通行，但转弯的车辆不得妨碍被放行的直行车辆、行人通行。
basis: 道路交通安全法实施条例第三十八条

[020002]
chp: 02
type: choice
answer: C
text: 驾驶摩托车行至路口，机动车信号灯由绿灯变为黄灯时，下列说法正确的是什么？
A: 所有车辆都可以加速通过
B: 未越过停止线的车辆可以抢在红灯前通过
C: 已越过停止线的车辆可以继续通行
D: 车辆必须立即在路口中间停车
basis: 道路交通安全法实施条例第三十八条
focus: yes

[020003]
chp: 02
type: tf
answer: W
text: 红灯亮时，右转弯的摩托车一律不得通行。
basis: 道路交通安全法实施条例第三十八条
focus: yes

[020004]
chp: 02
type: choice
answer: A
text: 路口的黄灯持续闪烁时，表示什么？
A: 提示车辆、行人通行时注意瞭望，确认安全后通过
B: 禁止一切车辆通行
C: 只准许直行车辆通行
D: 前方道路正在施工
basis: 道路交通安全法实施条例第四十二条

[020005]
chp: 02
type: tf
answer: R
text: 车道信号灯的红色叉形灯或者箭头灯亮时，禁止本车道车辆通行。
basis: 道路交通安全法实施条例第四十条

[020006]
chp: 02
type: choice
answer: D
text: 方向指示信号灯的箭头指向左方时，表示什么？
A: 直行
B: 右转弯
C: 掉头
D: 左转弯
basis: 道路交通安全法实施条例第四十一条

[020007]
chp: 02
type: tf
answer: W
text: 铁路道口的两个红灯交替闪烁时，表示准许车辆快速通过道口。
basis: 道路交通安全法实施条例第四十三条
focus: yes

[020008]
chp: 02
type: choice
answer: B
text: 铁路道口信号灯的红灯熄灭时，表示什么？
A: 信号灯故障，禁止通行
B: 允许车辆、行人通行
C: 火车即将到达
D: 只准许行人通行
basis: 道路交通安全法实施条例第四十三条

[020009]
chp: 02
type: tf
answer: R
text: 遇有交通警察现场指挥时，应当按照交通警察的指挥通行。
basis: 道路交通安全法第三十八条

[020010]
chp: 02
type: choice
answer: C
text: 路口信号灯为绿灯，但交通警察示意停车，驾驶摩托车应当怎样做？
A: 按照绿灯信号继续通行
B: 鸣喇叭提示交通警察后通过
C: 按照交通警察的指挥停车
D: 减速后从交通警察身边绕过
basis: 道路交通安全法第三十八条
focus: yes

[020011]
chp: 02
type: choice
answer: A
text: 道路交通警告标志的颜色和形状一般是什么？
A: 黄底、黑边、黑图案的等边三角形
B: 白底、红圈、黑图案的圆形
C: 蓝底、白图案的圆形
D: 绿底、白字的长方形
basis: 道路交通标志和标线（GB 5768）

[020012]
chp: 02
type: tf
answer: W
text: 禁令标志一般为黄底、黑边、黑图案的三角形标志。
basis: 道路交通标志和标线（GB 5768）

[020013]
chp: 02
type: choice
answer: D
text: 指示标志一般采用哪种颜色？
A: 黄底黑图案
B: 白底红圈黑图案
C: 棕底白图案
D: 蓝底白图案
basis: 道路交通标志和标线（GB 5768）

[020014]
chp: 02
type: tf
answer: W
text: 高速公路上的指路标志为蓝底白字。
basis: 道路交通标志和标线（GB 5768）
focus: yes

[020015]
chp: 02
type: choice
answer: B
text: 停车让行标志是什么形状？
A: 顶角向下的倒三角形
B: 红底白字的八角形
C: 蓝底白图案的圆形
D: 黄底黑图案的菱形
basis: 道路交通标志和标线（GB 5768）

[020016]
chp: 02
type: tf
answer: W
text: 减速让行标志是红底白字的八角形标志。
basis: 道路交通标志和标线（GB 5768）
focus: yes

[020017]
chp: 02
type: choice
answer: C
text: 路边一块红圈白底的圆形标志中写有黑色数字“40”，表示什么？
A: 前方道路限宽4米
B: 距前方路口40米
C: 最高速度不得超过每小时40公里
D: 最低速度不得低于每小时40公里
basis: 道路交通标志和标线（GB 5768）
topics: 速度题

[020018]
chp: 02
type: tf
answer: W
text: 蓝底圆形标志中写有白色数字“60”，表示最高速度不得超过每小时60公里。
basis: 道路交通标志和标线（GB 5768）
topics: 速度题
focus: yes

[020019]
chp: 02
type: choice
answer: A
text: 限制速度标志的数字上加有一条斜杠，表示什么？
A: 解除该限制速度
B: 禁止超车
C: 限速提高一倍
D: 前方限速更严格
basis: 道路交通标志和标线（GB 5768）
topics: 速度题

[020020]
chp: 02
type: tf
answer: R
text: 红色圆形中间有一条白色横杠的标志，是禁止驶入标志。
basis: 道路交通标志和标线（GB 5768）

[020021]
chp: 02
type: choice
answer: B
text: 路面上分隔同向行驶车道的白色虚线，表示什么？
A: 严禁车辆越线
B: 在保证安全的前提下，车辆可以越线变更车道
C: 只准许摩托车越线
D: 只准许大型车辆越线
basis: 道路交通标志和标线（GB 5768）

[020022]
chp: 02
type: tf
answer: W
text: 分隔同向车道的白色实线，在车辆较少时可以越线变更车道。
basis: 道路交通标志和标线（GB 5768）
focus: yes

[020023]
chp: 02
type: choice
answer: D
text: 道路中心的双黄实线表示什么？
A: 在保证安全的前提下可以越线超车
B: 只准许左转弯车辆越线
C: 夜间可以越线行驶
D: 严格禁止车辆跨越
basis: 道路交通标志和标线（GB 5768）

[020024]
chp: 02
type: tf
answer: R
text: 道路中心为黄色虚实线时，实线一侧的车辆不得越线行驶。
basis: 道路交通标志和标线（GB 5768）
focus: yes

[020025]
chp: 02
type: choice
answer: C
text: 道路中心的单黄虚线表示什么？
A: 同向车道分界，严禁越线
B: 禁止车辆长时间停放
C: 分隔对向交通，在保证安全的前提下可以越线超车或者转弯
D: 非机动车道与机动车道的分界
basis: 道路交通标志和标线（GB 5768）

[020026]
chp: 02
type: tf
answer: R
text: 在路口的导向车道内，车辆应当按照导向箭头所指示的方向行驶。
basis: 道路交通标志和标线（GB 5768）

[020027]
chp: 02
type: choice
answer: A
text: 路口内的黄色网状线表示什么？
A: 禁止以任何原因在网状线区域内停车
B: 可以在网状线内临时停车等候
C: 只准许摩托车停放
D: 行人过街的区域
basis: 道路交通标志和标线（GB 5768）

[020028]
chp: 02
type: tf
answer: W
text: 施划在道路边缘的黄色实线，表示车辆可以在此临时停车。
basis: 道路交通标志和标线（GB 5768）

[020029]
chp: 02
type: choice
answer: B
text: 施划在路缘石上或道路边缘的黄色虚线，表示什么？
A: 禁止一切停车
B: 禁止长时间停车，可以临时停车
C: 允许长时间停车
D: 非机动车停车区
basis: 道路交通标志和标线（GB 5768）
focus: yes

[020030]
chp: 02
type: tf
answer: R
text: 左弯待转区用于在直行信号灯为绿灯时，让左转弯车辆进入待转区等候左转。
basis: 道路交通标志和标线（GB 5768）

[020031]
chp: 02
type: choice
answer: D
text: 停车让行线由什么组成？
A: 两条平行的白色虚线和一个倒三角形
B: 一条白色虚线
C: 一条黄色实线
D: 两条平行的白色实线和一个白色“停”字
basis: 道路交通标志和标线（GB 5768）

[020032]
chp: 02
type: tf
answer: W
text: 减速让行线由两条平行的白色实线组成。
basis: 道路交通标志和标线（GB 5768）
focus: yes

[020033]
chp: 02
type: choice
answer: C
text: 遇到路面上施划的白色导流线区域，驾驶摩托车应当怎样做？
A: 可以在导流线上临时停车
B: 车辆较少时可以压线行驶
C: 不得压线或者越线行驶
D: 只能在导流线内掉头
basis: 道路交通标志和标线（GB 5768）

[020034]
chp: 02
type: tf
answer: R
text: 路面上的白色菱形标记是人行横道预告标示，表示前方接近人行横道。
basis: 道路交通标志和标线（GB 5768）

[020035]
chp: 02
type: choice
answer: A
text: 交通警察左臂向前上方直伸，掌心向前，表示什么信号？
A: 停止信号
B: 直行信号
C: 左转弯信号
D: 减速慢行信号
basis: 道路交通信号规定

[020036]
chp: 02
type: tf
answer: W
text: 交通警察右臂向右前方平伸，掌心向下，上下摆动，是停止信号。
basis: 道路交通信号规定

[020037]
chp: 02
type: choice
answer: B
text: 交通警察左臂向左平伸、右臂向右平伸，掌心均向前，然后右臂向左摆动，表示什么信号？
A: 停止信号
B: 直行信号
C: 右转弯信号
D: 变道信号
basis: 道路交通信号规定

[020038]
chp: 02
type: choice
answer: D
text: 交通警察右臂向前平伸，掌心向前，左臂与手掌平直向右前方摆动，表示什么信号？
A: 右转弯信号
B: 停止信号
C: 示意车辆靠边停车信号
D: 左转弯信号
basis: 道路交通信号规定

[020039]
chp: 02
type: tf
answer: W
text: 交通警察发出右转弯信号时，准许左方的车辆右转弯。
basis: 道路交通信号规定

[020040]
chp: 02
type: choice
answer: C
text: 前方车辆开启危险报警闪光灯，一般表示什么？
A: 准备超车
B: 准备向左转弯
C: 车辆发生故障或者遇有紧急情况，提醒其他车辆注意
D: 示意后车跟近行驶
basis: 道路交通安全法第五十二条

[020041]
chp: 02
type: tf
answer: R
text: 驾驶摩托车向左转弯、向左变更车道、准备超车、驶离停车地点或者掉头时，应当提前开启左转向灯。
basis: 道路交通安全法实施条例第五十七条

[020042]
chp: 02
type: choice
answer: A
text: 驾驶摩托车超车完毕驶回原车道时，应当开启什么灯？
A: 右转向灯
B: 左转向灯
C: 危险报警闪光灯
D: 远光灯
basis: 道路交通安全法实施条例第五十七条

[020043]
chp: 02
type: tf
answer: W
text: 在禁止鸣喇叭的路段，驾驶摩托车可以轻按喇叭提醒前方行人让路。
basis: 道路交通安全法实施条例第六十二条

[020044]
chp: 02
type: choice
answer: D
text: “禁止摩托车驶入”标志属于哪一类标志？
A: 警告标志
B: 指示标志
C: 指路标志
D: 禁令标志
basis: 道路交通标志和标线（GB 5768）

[020045]
chp: 02
type: tf
answer: W
text: “注意落石”标志属于禁令标志。
basis: 道路交通标志和标线（GB 5768）

[020046]
chp: 02
type: choice
answer: B
text: 前方路段设有“注意横风”标志，驾驶摩托车通过时应当怎样做？
A: 加速尽快通过
B: 握稳车把，适当降低车速
C: 靠道路中心行驶
D: 单手握把，保持平衡
basis: 道路交通标志和标线（GB 5768）

[020047]
chp: 02
type: tf
answer: W
text: 指路标志的作用是指示车辆、行人应当遵循的行进方向。
basis: 道路交通标志和标线（GB 5768）
focus: yes

[020048]
chp: 02
type: choice
answer: C
text: 旅游区标志一般采用什么底色？
A: 蓝色
B: 绿色
C: 棕色
D: 黄色
basis: 道路交通标志和标线（GB 5768）

[020049]
chp: 02
type: tf
answer: R
text: 道路作业区设置的临时警告标志，一般采用橙色或者荧光橙色的底色。
basis: 道路交通标志和标线（GB 5768）

[020050]
chp: 02
type: choice
answer: B
text: 在设有“会车让行”标志的路段，驾驶摩托车应当怎样做？
A: 加速抢先通过
B: 会车时停车让对方车辆先行
C: 鸣喇叭示意对方让行
D: 开启远光灯提示对方
basis: 道路交通标志和标线（GB 5768）

[020051]
chp: 02
type: tf
answer: R
text: 设有公交专用车道的路段，在标明的时间内，其他车辆不得进入该车道行驶。
basis: 道路交通标志和标线（GB 5768）
topics: 时间题

[020052]
chp: 02
type: choice
answer: D
text: 夜间驾驶摩托车通过没有交通信号灯控制的路口时，应当怎样使用灯光？
A: 一直使用远光灯
B: 关闭前照灯
C: 开启危险报警闪光灯
D: 交替使用远近光灯示意
basis: 道路交通安全法实施条例第五十九条

[020053]
chp: 02
type: tf
answer: R
text: 驾驶摩托车超车时，应当提前开启左转向灯、变换使用远近光灯或者鸣喇叭。
basis: 道路交通安全法实施条例第四十七条

[020054]
chp: 02
type: choice
answer: A
text: 高速公路路面上施划的白色车距确认线，有什么作用？
A: 帮助驾驶人确认与前车之间的行车距离
B: 提示前方有收费站
C: 表示可以在此临时停车
D: 表示最低车速
basis: 道路交通标志和标线（GB 5768）
topics: 距离题
