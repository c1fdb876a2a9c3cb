# 恢复驾驶资格题库 第02章

[020001]
chp: 02
type: tf
answer: R
text: 交通信号包括交通信号灯、交通标志、交通标线和交通警察的指挥。
basis: 道路交通安全法第二十五条

[020002]
chp: 02
type: choice
answer: A
text: 交叉路口既有交通信号灯又有交通警察现场指挥时，机动车应当按照什么通行？
A: 交通警察的指挥
B: 交通信号灯
C: 交通标志
D: 交通标线
basis: 道路交通安全法第三十八条
focus: yes

[020003]
chp: 02
type: tf
answer: W
text: 绿灯亮时，转弯的机动车可以优先于被放行的直行车辆、行人通行。
basis: 道路交通安全法实施条例第三十八条
focus: yes

[020004]
chp: 02
type: choice
answer: B
text: 黄灯亮时，已越过停止线的车辆应当怎样做？
A: 立即停车
B: 可以继续通行
C: 倒车退回停止线以内
D: 鸣喇叭后加速通过
basis: 道路交通安全法实施条例第三十八条
focus: yes

[020005]
chp: 02
type: tf
answer: R
text: 路口红灯亮时，右转弯的车辆在不妨碍被放行的车辆、行人通行的情况下，可以通行。
basis: 道路交通安全法实施条例第三十八条
focus: yes

[020006]
chp: 02
type: choice
answer: C
text: 车道信号灯中，绿色箭头灯亮时表示什么？
A: 禁止本车道车辆通行
B: 本车道车辆须减速停车
C: 准许本车道车辆按指示方向通行
D: 本车道车辆可以随意掉头
basis: 道路交通安全法实施条例第四十条

[020007]
chp: 02
type: tf
answer: W
text: 车道信号灯红色叉形灯亮时，本车道车辆在确保安全的情况下可以通行。
basis: 道路交通安全法实施条例第四十条
focus: yes

[020008]
chp: 02
type: choice
answer: D
text: 方向指示信号灯的箭头方向向左、向上、向右，分别表示什么？
A: 右转、直行、左转
B: 左转、掉头、右转
C: 掉头、直行、右转
D: 左转、直行、右转
basis: 道路交通安全法实施条例第四十一条

[020009]
chp: 02
type: tf
answer: R
text: 闪光警告信号灯为持续闪烁的黄灯，提示车辆、行人通行时注意瞭望，确认安全后通过。
basis: 道路交通安全法实施条例第四十二条

[020010]
chp: 02
type: choice
answer: A
text: 道路与铁路平面交叉道口有两个红灯交替闪烁时，表示什么？
A: 禁止车辆、行人通行
B: 火车已通过，可以通行
C: 提示注意，减速通过
D: 准许车辆通行，禁止行人通行
basis: 道路交通安全法实施条例第四十三条
focus: yes

[020011]
chp: 02
type: tf
answer: R
text: 道路与铁路平面交叉道口的红灯熄灭时，表示允许车辆、行人通行。
basis: 道路交通安全法实施条例第四十三条

[020012]
chp: 02
type: choice
answer: B
text: 在设有人行横道信号灯的路口，机动车右转弯时遇行人正在通过人行横道，应当怎样做？
A: 鸣喇叭示意行人让行
B: 停车让行
C: 从行人前方加速通过
D: 从行人身后绕行通过
basis: 道路交通安全法第四十七条

[020013]
chp: 02
type: tf
answer: W
text: 警告标志的形状一般为圆形，颜色为蓝底白图案。
basis: GB 5768 道路交通标志和标线

[020014]
chp: 02
type: choice
answer: C
text: 警告标志的颜色和形状一般是什么？
A: 白底红圈红杠黑图案，圆形
B: 蓝底白图案，圆形
C: 黄底黑边黑图案，顶角朝上的等边三角形
D: 绿底白图案，长方形
basis: GB 5768 道路交通标志和标线
focus: yes

[020015]
chp: 02
type: choice
answer: D
text: 禁令标志的颜色一般是什么？
A: 黄底黑边黑图案
B: 蓝底白图案
C: 绿底白字
D: 白底红圈红杠黑图案
basis: GB 5768 道路交通标志和标线

[020016]
chp: 02
type: tf
answer: R
text: 指示标志的颜色一般为蓝底、白图形。
basis: GB 5768 道路交通标志和标线

[020017]
chp: 02
type: choice
answer: A
text: 高速公路指路标志的底色一般是什么颜色？
A: 绿色
B: 蓝色
C: 棕色
D: 黄色
basis: GB 5768 道路交通标志和标线
focus: yes

[020018]
chp: 02
type: tf
answer: W
text: 一般道路的指路标志为绿底白图案。
basis: GB 5768 道路交通标志和标线
focus: yes

[020019]
chp: 02
type: choice
answer: B
text: 旅游区标志的底色一般是什么颜色？
A: 绿色
B: 棕色
C: 蓝色
D: 白色
basis: GB 5768 道路交通标志和标线

[020020]
chp: 02
type: tf
answer: W
text: 停车让行标志为白底红边的倒三角形。
basis: GB 5768 道路交通标志和标线
focus: yes

[020021]
chp: 02
type: choice
answer: C
text: 减速让行标志的形状是什么？
A: 八角形
B: 圆形
C: 顶角朝下的倒等边三角形
D: 顶角朝上的等边三角形
basis: GB 5768 道路交通标志和标线
focus: yes

[020022]
chp: 02
type: tf
answer: W
text: 看到减速让行标志，驾驶人无论干道有无来车，都必须在让行线前停车后才能通行。
basis: GB 5768 道路交通标志和标线
focus: yes

[020023]
chp: 02
type: choice
answer: D
text: 路段中的白色虚线表示什么？
A: 分隔对向行驶的交通流，禁止跨越
B: 禁止路边停车
C: 车行道边缘
D: 分隔同向行驶的交通流，在保证安全的情况下准许跨越变换车道
basis: GB 5768 道路交通标志和标线

[020024]
chp: 02
type: tf
answer: R
text: 路中心的黄色单虚线用于分隔对向行驶的交通流，在保证安全的情况下准许越线超车或者向左转弯。
basis: GB 5768 道路交通标志和标线
focus: yes

[020025]
chp: 02
type: choice
answer: A
text: 路中心的双黄实线表示什么？
A: 严格禁止车辆跨线超车或者压线行驶
B: 准许车辆临时越线
C: 准许车辆越线掉头
D: 分隔同向行驶的车流
basis: GB 5768 道路交通标志和标线
focus: yes

[020026]
chp: 02
type: tf
answer: W
text: 路中心为黄色虚实线时，实线一侧的车辆在保证安全的情况下可以越线超车。
basis: GB 5768 道路交通标志和标线
focus: yes

[020027]
chp: 02
type: choice
answer: B
text: 路口前导向车道之间的白色实线表示什么？
A: 可以随意变更车道
B: 禁止变换车道
C: 只准许向左变更车道
D: 准许临时停车
basis: GB 5768 道路交通标志和标线

[020028]
chp: 02
type: tf
answer: R
text: 黄色网状线所标示的区域，禁止以任何原因停车。
basis: GB 5768 道路交通标志和标线
focus: yes

[020029]
chp: 02
type: choice
answer: C
text: 路口的停车让行线由什么组成？
A: 一条白色虚线和“让”字
B: 两条平行白色虚线和倒三角形
C: 两条平行白色实线和“停”字
D: 一条黄色实线和“停”字
basis: GB 5768 道路交通标志和标线

[020030]
chp: 02
type: tf
answer: W
text: 减速让行线由两条平行的白色实线组成。
basis: GB 5768 道路交通标志和标线

[020031]
chp: 02
type: choice
answer: D
text: 路侧缘石上施划的黄色实线表示什么？
A: 准许长时停车
B: 只准许临时停车
C: 准许夜间停车
D: 禁止路边长时或者临时停车
basis: GB 5768 道路交通标志和标线
focus: yes

[020032]
chp: 02
type: tf
answer: R
text: 路侧缘石上施划的黄色虚线表示禁止路边长时停放车辆，但允许临时停车。
basis: GB 5768 道路交通标志和标线

[020033]
chp: 02
type: choice
answer: A
text: 车行道内的白色菱形图案表示什么？
A: 前方接近人行横道
B: 前方有减速丘
C: 前方禁止停车
D: 前方为公交专用车道
basis: GB 5768 道路交通标志和标线

[020034]
chp: 02
type: tf
answer: W
text: 白色导流线所标示的区域，车辆可以压线或者越线行驶。
basis: GB 5768 道路交通标志和标线

[020035]
chp: 02
type: choice
answer: B
text: 交通警察发出的停止信号是怎样的？
A: 右臂向前平伸，掌心向前
B: 左臂向前上方直伸，掌心向前
C: 左臂向左平伸，掌心向前
D: 双臂同时向两侧平伸
basis: 交通警察手势信号
focus: yes

[020036]
chp: 02
type: tf
answer: R
text: 交通警察发出停止信号时，不准前方车辆通行。
basis: 交通警察手势信号

[020037]
chp: 02
type: choice
answer: C
text: 辅助标志的作用是什么？
A: 单独设置，指示车辆行驶方向
B: 提示前方道路施工
C: 设在主标志下方，对主标志起辅助说明作用
D: 禁止车辆通行
basis: GB 5768 道路交通标志和标线

[020038]
chp: 02
type: tf
answer: W
text: 看到解除限制速度标志后，机动车就可以不受任何速度限制行驶。
basis: GB 5768 道路交通标志和标线
focus: yes

[020039]
chp: 02
type: choice
answer: D
text: 蓝底白色数字的最低限速标志表示什么？
A: 车辆速度不得高于标志所示数值
B: 建议车速
C: 解除最低限速
D: 车辆速度不得低于标志所示数值
basis: GB 5768 道路交通标志和标线
topics: 速度题

[020040]
chp: 02
type: tf
answer: R
text: 白底红圈黑色数字的限制速度标志，表示该标志至前方解除限制速度标志的路段内，机动车行驶速度不得超过标志所示数值。
basis: GB 5768 道路交通标志和标线
topics: 速度题
focus: yes

[020041]
chp: 02
type: choice
answer: C
text: 路口绿灯亮时，左转弯的机动车遇对向直行车辆正在通过，应当怎样做？
A: 抢在直行车辆之前转弯
B: 鸣喇叭示意直行车辆让行
C: 让对向直行车辆先行
D: 开启远光灯示意后转弯
basis: 道路交通安全法实施条例第三十八条

[020042]
chp: 02
type: choice
answer: D
text: 路口红灯亮时，机动车应当在什么位置停车等候？
A: 人行横道内
B: 路口中心
C: 停止线以内任意位置
D: 停止线以外
basis: 道路交通安全法实施条例第五十一条

[020043]
chp: 02
type: choice
answer: A
text: 在有交通信号灯控制的路口向左转弯时，机动车应当怎样行驶？
A: 靠路口中心点左侧转弯
B: 靠路口中心点右侧转弯
C: 从路口外侧大半径绕行
D: 提前进入对向车道转弯
basis: 道路交通安全法实施条例第五十一条

[020044]
chp: 02
type: choice
answer: B
text: 在有交通信号灯控制的路口向右转弯，遇有同车道前车正在等候放行信号时，应当怎样做？
A: 从前车右侧绕行
B: 依次停车等候
C: 鸣喇叭催促前车
D: 借用非机动车道右转
basis: 道路交通安全法实施条例第五十一条

[020045]
chp: 02
type: choice
answer: C
text: 车行道边缘的白色实线表示什么？
A: 准许车辆越线停车
B: 分隔对向行驶的车流
C: 标示机动车道的边缘或者机动车道与非机动车道的分界
D: 公交专用车道的起点
basis: GB 5768 道路交通标志和标线

[020046]
chp: 02
type: choice
answer: D
text: 路面上标有“公交专用”字样的车道表示什么？
A: 所有车辆均可随意使用
B: 仅供出租车使用
C: 仅供大型货车使用
D: 在规定时段内仅供公共汽车通行，其他车辆不得驶入
basis: GB 5768 道路交通标志和标线

[020047]
chp: 02
type: choice
answer: A
text: 人行横道线是什么样式的标线？
A: 白色平行粗实线（斑马线）
B: 黄色网状线
C: 白色单虚线
D: 黄色双实线
basis: GB 5768 道路交通标志和标线

[020048]
chp: 02
type: choice
answer: B
text: “禁止驶入”标志表示什么？
A: 禁止一切车辆和行人通行
B: 禁止车辆驶入，常设在单行路的出口处
C: 禁止车辆停放
D: 禁止车辆掉头
basis: GB 5768 道路交通标志和标线

[020049]
chp: 02
type: choice
answer: D
text: “禁止通行”标志表示什么？
A: 只禁止机动车通行
B: 只禁止行人通行
C: 禁止车辆驶入，允许行人通行
D: 禁止一切车辆和行人通行
basis: GB 5768 道路交通标志和标线

[020050]
chp: 02
type: choice
answer: C
text: 路段上设有限制速度为每小时40公里的标志，机动车在该路段应当怎样控制车速？
A: 可以超过40公里，但不超过44公里
B: 不受限制
C: 不得超过每小时40公里
D: 不得低于每小时40公里
basis: GB 5768 道路交通标志和标线
topics: 速度题
focus: yes

[020051]
chp: 02
type: choice
answer: A
text: 车道内施划的白色导向箭头有什么作用？
A: 指示车辆在该车道内的行驶方向
B: 提示前方有学校
C: 表示禁止停车
D: 标示可以临时停车的位置
basis: GB 5768 道路交通标志和标线

[020052]
chp: 02
type: choice
answer: B
text: “注意儿童”标志属于哪一类交通标志？
A: 禁令标志
B: 警告标志
C: 指示标志
D: 指路标志
basis: GB 5768 道路交通标志和标线

[020053]
chp: 02
type: choice
answer: D
text: “会车让行”标志表示什么？
A: 对向车辆应当停车让本方车辆先行
B: 会车时双方可以同时通过
C: 会车时应当鸣喇叭
D: 车辆会车时，本方应当停车让对方车辆先行
basis: GB 5768 道路交通标志和标线

