# 第六章 机动车总体构造和主要安全装置常识、日常检查和维护基本知识（摩托车）

[060001]
chp: 06
type: choice
answer: B
text: 普通二轮摩托车的前轮制动一般由什么操纵？
A: 左手离合器手柄
B: 右手制动把手
C: 左脚踏板
D: 右脚踏板
basis: 车辆构造常识

[060002]
chp: 06
type: tf
answer: R
text: 普通二轮摩托车的离合器手柄一般位于车把左侧。
basis: 车辆构造常识

[060003]
chp: 06
type: choice
answer: C
text: 普通二轮摩托车的变速踏板一般由哪只脚操纵？
A: 右脚
B: 双脚
C: 左脚
D: 哪只脚都可以
basis: 车辆构造常识

[060004]
chp: 06
type: tf
answer: W
text: 普通二轮摩托车的后制动踏板一般由左脚操纵。
basis: 车辆构造常识
focus: yes

[060005]
chp: 06
type: choice
answer: D
text: 摩托车的油门转把一般位于哪里？
A: 车把左侧
B: 油箱上方
C: 左脚踏板处
D: 车把右侧
basis: 车辆构造常识

[060006]
chp: 06
type: tf
answer: W
text: 摩托车仪表板上绿色的“N”指示灯亮，表示变速器处于一挡。
basis: 车辆构造常识

[060007]
chp: 06
type: choice
answer: A
text: 摩托车仪表板上的远光指示灯一般是什么颜色？
A: 蓝色
B: 红色
C: 绿色
D: 黄色
basis: 车辆构造常识

[060008]
chp: 06
type: tf
answer: R
text: 摩托车速度表显示车辆当前的行驶速度，单位一般为千米每小时。
basis: 车辆构造常识
topics: 速度题

[060009]
chp: 06
type: choice
answer: B
text: 摩托车转速表显示的是什么？
A: 车辆的行驶速度
B: 发动机每分钟的转速
C: 累计行驶里程
D: 燃油剩余量
basis: 车辆构造常识

[060010]
chp: 06
type: tf
answer: W
text: 摩托车燃油表的指针接近“E”时，表示油箱已经加满。
basis: 车辆构造常识

[060011]
chp: 06
type: choice
answer: C
text: 摩托车车把上的熄火开关（发动机停止开关）有什么作用？
A: 打开前照灯
B: 控制转向灯
C: 在紧急情况下迅速切断点火，使发动机熄火
D: 启动发动机
basis: 车辆构造常识

[060012]
chp: 06
type: tf
answer: R
text: 摩托车的侧支架（边撑）没有收起时，不应起步行驶。
basis: 车辆构造常识
focus: yes

[060013]
chp: 06
type: choice
answer: D
text: 出车前检查摩托车轮胎，应当检查哪些内容？
A: 只看轮胎颜色
B: 只看轮毂是否干净
C: 只检查气门帽是否齐全
D: 气压、磨损、裂纹以及有无扎入异物
basis: 车辆构造常识

[060014]
chp: 06
type: tf
answer: W
text: 摩托车轮胎的气压越高越好，可以提高行驶安全性。
basis: 车辆构造常识

[060015]
chp: 06
type: choice
answer: A
text: 摩托车轮胎胎面磨损到什么程度时应当更换？
A: 磨损到胎面磨耗标志时
B: 胎面花纹完全消失时
C: 出现帘布层时
D: 轮胎漏气时才换
basis: 车辆构造常识

[060016]
chp: 06
type: tf
answer: R
text: 摩托车传动链条过松，容易发生跳齿或者脱链。
basis: 车辆构造常识

[060017]
chp: 06
type: choice
answer: B
text: 摩托车传动链条的日常维护包括哪些内容？
A: 只需要刷漆防锈
B: 定期清洁、润滑，并调整到规定的松紧度
C: 调得越紧越好
D: 不需要维护
basis: 车辆构造常识

[060018]
chp: 06
type: tf
answer: R
text: 摩托车传动链条缺少润滑，会加快链条和链轮的磨损。
basis: 车辆构造常识

[060019]
chp: 06
type: choice
answer: C
text: 检查摩托车发动机机油油量时，下列做法中正确的是什么？
A: 发动机运转时斜放车辆检查
B: 刚熄火马上倾斜车身查看
C: 车辆直立停放在平地上，发动机熄火片刻后查看油尺或者观察窗，油面应在上下刻线之间
D: 机油越多越好，加到加注口为止
basis: 车辆构造常识

[060020]
chp: 06
type: tf
answer: W
text: 摩托车发动机机油只要没有漏光，就可以一直使用，不必更换。
basis: 车辆构造常识

[060021]
chp: 06
type: choice
answer: D
text: 摩托车液压制动系统的制动液液面低于下限刻线时，应当怎样处理？
A: 加注自来水
B: 不必理会，继续使用
C: 加注发动机机油
D: 检查有无泄漏，并补充规定型号的制动液
basis: 车辆构造常识

[060022]
chp: 06
type: tf
answer: W
text: 不同型号的制动液可以随意混合使用。
basis: 车辆构造常识

[060023]
chp: 06
type: choice
answer: A
text: 摩托车制动把手的自由行程过大，会造成什么后果？
A: 制动反应迟缓，制动效果变差
B: 制动更加灵敏
C: 发动机动力下降
D: 转向变轻
basis: 车辆构造常识

[060024]
chp: 06
type: tf
answer: R
text: 出车前，应当检查摩托车的前照灯、转向灯、制动灯和喇叭是否正常。
basis: 道路交通安全法第二十一条

[060025]
chp: 06
type: choice
answer: B
text: 摩托车制动灯的作用是什么？
A: 夜间照明路面
B: 在制动时提醒后方车辆和行人
C: 示意转弯方向
D: 装饰车身
basis: 车辆构造常识

[060026]
chp: 06
type: tf
answer: W
text: 摩托车的转向灯损坏不影响安全，可以长期不修，转弯时用手势代替。
basis: 道路交通安全法第二十一条

[060027]
chp: 06
type: choice
answer: C
text: 摩托车后视镜的主要作用是什么？
A: 观察前方路况
B: 整理仪容
C: 观察后方和侧后方的交通情况
D: 观察仪表
basis: 车辆构造常识

[060028]
chp: 06
type: tf
answer: R
text: 摩托车火花塞积炭过多，会造成发动机启动困难或者工作不良。
basis: 车辆构造常识

[060029]
chp: 06
type: choice
answer: D
text: 摩托车空气滤清器堵塞，会造成什么后果？
A: 制动失灵
B: 轮胎磨损加快
C: 灯光变暗
D: 发动机动力下降，油耗增加
basis: 车辆构造常识

[060030]
chp: 06
type: tf
answer: R
text: 风冷式摩托车发动机依靠行驶中的气流和散热片散热，长时间低速行驶或者怠速运转时容易过热。
basis: 车辆构造常识

[060031]
chp: 06
type: choice
answer: A
text: 水冷式摩托车发动机冷却液不足时，容易造成什么后果？
A: 发动机过热
B: 轮胎漏气
C: 制动跑偏
D: 灯光不亮
basis: 车辆构造常识

[060032]
chp: 06
type: tf
answer: W
text: 水冷式摩托车发动机过热时，应当立即打开散热器盖加注冷却液。
basis: 车辆构造常识
focus: yes

[060033]
chp: 06
type: choice
answer: B
text: 摩托车蓄电池的主要作用是什么？
A: 提供发动机的动力
B: 为启动和灯光、喇叭等电器供电
C: 储存燃油
D: 冷却发动机
basis: 车辆构造常识

[060034]
chp: 06
type: tf
answer: R
text: 摩托车离合器的作用之一，是在起步和换挡时暂时切断发动机与变速器之间的动力传递。
basis: 车辆构造常识

[060035]
chp: 06
type: choice
answer: C
text: 驾驶手动挡摩托车起步时，一般应当挂入哪个挡位？
A: 空挡
B: 最高挡
C: 一挡
D: 三挡
basis: 车辆构造常识

[060036]
chp: 06
type: tf
answer: W
text: 摩托车减挡时不需要降低车速，可以从高速挡直接跳入一挡。
basis: 车辆构造常识

[060037]
chp: 06
type: choice
answer: D
text: 给摩托车加油时，下列做法中正确的是什么？
A: 发动机不熄火，加快加油速度
B: 边加油边吸烟
C: 把油箱加到溢出为止
D: 发动机熄火，严禁烟火，不要加得过满
basis: 安全驾驶常识

[060038]
chp: 06
type: tf
answer: R
text: 驾驶人离开摩托车时，应当关闭点火开关并拔下钥匙。
basis: 安全驾驶常识

[060039]
chp: 06
type: choice
answer: A
text: 摩托车减震器失效，会对行驶产生什么影响？
A: 车辆颠簸加剧，操控稳定性变差
B: 发动机油耗降低
C: 制动距离缩短
D: 灯光亮度提高
basis: 车辆构造常识

[060040]
chp: 06
type: tf
answer: W
text: 摩托车行驶后，可以立即用手触摸排气管检查温度。
basis: 安全驾驶常识

[060041]
chp: 06
type: choice
answer: B
text: 摩托车需要长时间停放不用时，下列做法中正确的是什么？
A: 停放在潮湿的露天地面上
B: 停放在干燥通风处，并定期为蓄电池补充充电
C: 拆下轮胎单独存放
D: 保持点火开关打开
basis: 车辆构造常识

[060042]
chp: 06
type: tf
answer: R
text: 摩托车号牌应当保持清晰、完整，不得故意遮挡、污损。
basis: 道路交通安全法第十一条

[060043]
chp: 06
type: choice
answer: C
text: 擅自改装摩托车排气管、加大排气噪声，下列说法中正确的是什么？
A: 只要车主喜欢就可以改装
B: 改装后只需通知保险公司
C: 属于擅自改变机动车已登记的结构、构造或者特征，是违法行为
D: 只要不上高速公路就不违法
basis: 道路交通安全法第十六条

[060044]
chp: 06
type: tf
answer: W
text: 为了更醒目，可以在摩托车上随意加装炫目的强光灯和彩色闪烁灯。
basis: 道路交通安全法第十六条

[060045]
chp: 06
type: choice
answer: D
text: 摩托车前照灯的光束调得过高，会造成什么影响？
A: 照明距离变短
B: 蓄电池充电加快
C: 发动机温度升高
D: 容易使对向驾驶人和行人眩目
basis: 车辆构造常识

[060046]
chp: 06
type: tf
answer: R
text: 摩托车防抱死制动系统的作用，是在紧急制动时防止车轮抱死，使车辆保持一定的转向能力。
basis: 车辆构造常识

[060047]
chp: 06
type: choice
answer: A
text: 摩托车车轮的辐条松动或者折断，会造成什么后果？
A: 车轮变形，行驶不稳
B: 发动机无法启动
C: 油耗降低
D: 喇叭不响
basis: 车辆构造常识

[060048]
chp: 06
type: tf
answer: R
text: 出车前，应当检查摩托车前、后制动是否灵敏有效。
basis: 道路交通安全法第二十一条

[060049]
chp: 06
type: choice
answer: B
text: 摩托车制动盘上沾有油污，会造成什么后果？
A: 制动更灵敏
B: 制动效果明显下降
C: 轮胎磨损减少
D: 没有影响
basis: 车辆构造常识

[060050]
chp: 06
type: tf
answer: W
text: 摩托车轮胎侧面出现鼓包，只要还有气压，就可以继续使用。
basis: 车辆构造常识
focus: yes

[060051]
chp: 06
type: choice
answer: C
text: 摩托车发动机的排量一般用什么单位表示？
A: 千瓦
B: 千克
C: 毫升
D: 千米
basis: 车辆构造常识

[060052]
chp: 06
type: tf
answer: R
text: 摩托车停车时，应当停放在平稳坚实的地面上，并用主支架或者侧支架支稳。
basis: 安全驾驶常识
