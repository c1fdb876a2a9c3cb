[060001]
chp: 06
type: tf
answer: R
text: 驾驶机动车上路前，应当对车辆的安全技术性能进行认真检查，不得驾驶安全设施不全或者机件不符合技术标准的机动车。
basis: 道路交通安全法第二十一条

[060002]
chp: 06
type: tf
answer: W
text: 车辆前排装有安全气囊，前排乘车人在市区低速行驶时就可以不系安全带。
basis: 道路交通安全法第五十一条
focus: yes

[060003]
chp: 06
type: choice
answer: B
text: 安全气囊是一种辅助约束装置，要发挥其保护作用，乘车人还必须怎样做？
A: 将座椅尽量靠近转向盘
B: 正确系好安全带
C: 双手离开转向盘
D: 身体前倾靠近仪表台
basis: 车辆构造常识

[060004]
chp: 06
type: choice
answer: A
text: 下列关于安全带使用的说法，正确的是什么？
A: 后排乘车人也应当系好安全带
B: 短途行驶可以不系安全带
C: 在市区低速行驶可以不系安全带
D: 后排乘车人可以不系安全带
basis: 道路交通安全法第五十一条

[060005]
chp: 06
type: tf
answer: R
text: 系安全带时，腰带部分应尽量低地系在髋部，不要系在腹部。
basis: 车辆安全装置常识
focus: yes

[060006]
chp: 06
type: tf
answer: W
text: 三点式安全带的肩带应当紧贴颈部，这样在碰撞时保护效果最好。
basis: 车辆安全装置常识
focus: yes

[060007]
chp: 06
type: choice
answer: C
text: 座椅头枕在发生追尾碰撞时，主要用于保护乘车人的哪个部位？
A: 胸部
B: 腰部
C: 颈部
D: 腿部
basis: 车辆安全装置常识

[060008]
chp: 06
type: choice
answer: D
text: 调整座椅头枕时，头枕的中心应大致与什么位置平齐？
A: 肩膀的高度
B: 颈部下端
C: 后背中部
D: 头部（约耳朵上沿）的高度
basis: 车辆安全装置常识
focus: yes

[060009]
chp: 06
type: tf
answer: R
text: ABS出现故障、故障指示灯常亮时，车辆的常规制动一般仍然有效，但应尽快检修。
basis: 车辆安全装置常识

[060010]
chp: 06
type: tf
answer: W
text: 在松软的砂石或积雪路面上紧急制动时，ABS也一定能使制动距离缩短。
basis: 车辆安全装置常识
focus: yes

[060011]
chp: 06
type: choice
answer: B
text: 防抱死制动系统（ABS）的主要作用是什么？
A: 增加发动机的输出功率
B: 紧急制动时防止车轮抱死，保持转向能力
C: 防止车辆起步时溜车
D: 自动保持与前车的距离
basis: 车辆安全装置常识

[060012]
chp: 06
type: choice
answer: A
text: 装有ABS的车辆在湿滑路面上紧急制动，驾驶人感觉制动踏板有反弹抖动，这通常说明什么？
A: ABS正在正常工作
B: 制动系统出现了严重故障
C: 制动液已经漏完
D: 制动踏板已经损坏
basis: 车辆安全装置常识
focus: yes

[060013]
chp: 06
type: choice
answer: D
text: 车身电子稳定系统（ESP）的主要作用是什么？
A: 提高车辆的最高车速
B: 降低发动机的油耗
C: 控制空调温度
D: 在转弯或紧急避让时防止车辆侧滑失控
basis: 车辆安全装置常识

[060014]
chp: 06
type: choice
answer: C
text: 电子制动力分配系统（EBD）的作用是什么？
A: 在车辆起步时提供额外动力
B: 自动开启危险报警闪光灯
C: 根据各车轮附着情况合理分配制动力
D: 提醒驾驶人系好安全带
basis: 车辆安全装置常识

[060015]
chp: 06
type: tf
answer: W
text: 驱动防滑系统（ASR/TCS）的作用是在紧急制动时防止车轮抱死。
basis: 车辆安全装置常识

[060016]
chp: 06
type: tf
answer: R
text: 汽车底盘一般由传动系统、行驶系统、转向系统和制动系统组成。
basis: 车辆构造常识

[060017]
chp: 06
type: choice
answer: D
text: 汽车一般由哪几大部分组成？
A: 发动机、轮胎、座椅和车灯
B: 车架、车厢、仪表和音响
C: 变速器、车轮、车门和后视镜
D: 发动机、底盘、车身和电气设备
basis: 车辆构造常识

[060018]
chp: 06
type: choice
answer: C
text: 驾驶人通过操纵哪个装置控制发动机的转速和车辆的动力输出？
A: 离合器踏板
B: 制动踏板
C: 加速踏板
D: 驻车制动操纵杆
basis: 车辆构造常识

[060019]
chp: 06
type: choice
answer: B
text: 离合器踏板的作用是什么？
A: 使车辆减速或停车
B: 使发动机与传动系统平稳地接合或分离
C: 控制车辆行驶方向
D: 调节发动机转速
basis: 车辆构造常识

[060020]
chp: 06
type: tf
answer: W
text: 驾驶手动挡汽车行驶中，驾驶人可以把左脚一直放在离合器踏板上，以便随时换挡。
basis: 车辆构造常识
focus: yes

[060021]
chp: 06
type: choice
answer: A
text: 驾驶机动车临时停车后需要防止车辆溜动，应当使用哪个装置？
A: 驻车制动器
B: 离合器
C: 转向灯开关
D: 加速踏板
basis: 车辆构造常识

[060022]
chp: 06
type: tf
answer: R
text: 自动挡汽车的P挡是驻车挡，车辆停稳后才能挂入P挡。
basis: 车辆构造常识

[060023]
chp: 06
type: choice
answer: B
text: 自动挡汽车的变速杆处于哪个位置时可以起动发动机？
A: D挡
B: P挡或N挡
C: R挡
D: 任何挡位
basis: 车辆构造常识
focus: yes

[060024]
chp: 06
type: choice
answer: A
text: 自动挡汽车变速杆上的“R”表示什么挡位？
A: 倒车挡
B: 前进挡
C: 驻车挡
D: 空挡
basis: 车辆构造常识

[060025]
chp: 06
type: tf
answer: R
text: 自动挡汽车在行驶中，变速杆置于“N”挡时，发动机的动力不能传到驱动轮。
basis: 车辆构造常识

[060026]
chp: 06
type: tf
answer: W
text: 自动挡汽车在行驶中可以直接将变速杆挂入P挡或R挡，以便快速减速。
basis: 车辆构造常识
focus: yes

[060027]
chp: 06
type: tf
answer: R
text: 自动挡汽车在等信号灯等短暂停车时，可保持D挡并踩住制动踏板。
basis: 车辆构造常识

[060028]
chp: 06
type: choice
answer: C
text: 点火开关处于“LOCK”位置时，会出现什么情况？
A: 发动机起动
B: 接通全车电路
C: 可以拔出钥匙，转向盘被锁住
D: 只接通收音机等附件电路
basis: 车辆构造常识

[060029]
chp: 06
type: choice
answer: D
text: 点火开关处于“ACC”位置时，接通的是哪部分电路？
A: 起动机电路
B: 全车所有电路
C: 点火系统电路
D: 收音机等部分附件电路
basis: 车辆构造常识

[060030]
chp: 06
type: tf
answer: W
text: 发动机起动后，应继续保持点火开关在“START”位置，以免发动机熄火。
basis: 车辆构造常识

[060031]
chp: 06
type: tf
answer: R
text: 装有液压助力转向的车辆，发动机熄火后转动转向盘会明显变重。
basis: 车辆构造常识

[060032]
chp: 06
type: choice
answer: A
text: 机油压力报警灯亮起后仍继续行驶，可能造成什么后果？
A: 发动机润滑不良，零件严重磨损甚至损坏
B: 发动机动力明显增强
C: 燃油消耗明显减少
D: 对发动机没有任何影响
basis: 日常检查和维护常识
focus: yes

[060033]
chp: 06
type: choice
answer: B
text: 行车中水温表指针指向红色区域，说明什么？
A: 燃油即将用完
B: 发动机冷却液温度过高
C: 机油压力过低
D: 车速过快
basis: 车辆构造常识

[060034]
chp: 06
type: tf
answer: R
text: 检查冷却液液位应当在发动机冷却后进行，防止被高温冷却液烫伤。
basis: 日常检查和维护常识
focus: yes

[060035]
chp: 06
type: choice
answer: C
text: 行车中充电指示灯常亮，通常表示什么？
A: 燃油即将用完
B: 车门没有关好
C: 发电机不向蓄电池充电
D: 远光灯已开启
basis: 车辆构造常识

[060036]
chp: 06
type: choice
answer: A
text: 行车中燃油不足指示灯亮起，说明什么？
A: 油箱内燃油即将耗尽，应尽快加油
B: 燃油系统压力过高
C: 发动机机油不足
D: 冷却液温度过高
basis: 车辆构造常识

[060037]
chp: 06
type: tf
answer: R
text: 起步时制动系统警告灯亮着，应检查驻车制动是否完全松开以及制动液是否不足。
basis: 日常检查和维护常识

[060038]
chp: 06
type: choice
answer: C
text: 车辆起动后安全气囊故障指示灯一直亮着不熄灭，说明什么？
A: 安全气囊已经弹出
B: 安全气囊处于正常待命状态
C: 安全气囊系统有故障，应尽快检修
D: 乘客没有系安全带
basis: 车辆安全装置常识

[060039]
chp: 06
type: choice
answer: B
text: 车辆起动后发动机故障警告灯一直亮着，驾驶人应当怎样做？
A: 不用理会，继续使用
B: 尽快到维修单位检查
C: 拆下警告灯灯泡
D: 加大油门让灯熄灭
basis: 日常检查和维护常识

[060040]
chp: 06
type: tf
answer: R
text: 仪表盘上的安全带未系提示灯亮起并伴有提示音，说明驾驶人或乘车人没有系好安全带。
basis: 车辆安全装置常识

[060041]
chp: 06
type: choice
answer: B
text: 乘用车轮胎胎冠上的花纹深度不得小于多少？
A: 1.0毫米
B: 1.6毫米
C: 2.5毫米
D: 3.2毫米
basis: 机动车运行安全技术条件（GB 7258）
focus: yes

[060042]
chp: 06
type: tf
answer: W
text: 轮胎胎面磨损到花纹深度低于规定值，只要没有漏气，仍可继续长期使用。
basis: 日常检查和维护常识

[060043]
chp: 06
type: tf
answer: R
text: 同一轴上的轮胎应当使用相同规格和花纹的轮胎。
basis: 机动车运行安全技术条件（GB 7258）

[060044]
chp: 06
type: tf
answer: W
text: 乘用车的转向轮可以装用翻新的轮胎，只要花纹深度足够即可。
basis: 机动车运行安全技术条件（GB 7258）
focus: yes

[060045]
chp: 06
type: choice
answer: D
text: 检查轮胎气压应当在什么时候进行最准确？
A: 长时间高速行驶刚停车时
B: 车辆刚在烈日下暴晒后
C: 任何时候都一样
D: 轮胎处于冷态时
basis: 日常检查和维护常识
focus: yes

[060046]
chp: 06
type: choice
answer: C
text: 轮胎气压过低的车辆在高速公路上长时间行驶，容易出现什么危险？
A: 车速自动降低，更加安全
B: 转向变得特别轻
C: 轮胎变形发热，容易爆胎
D: 燃油消耗明显减少
basis: 日常检查和维护常识

[060047]
chp: 06
type: choice
answer: D
text: 轮胎气压过高会造成什么后果？
A: 轮胎两侧磨损加剧
B: 转向变得沉重
C: 车辆油耗明显增加
D: 轮胎接地面积减小，附着力下降
basis: 日常检查和维护常识

[060048]
chp: 06
type: tf
answer: R
text: 发现轮胎胎侧有鼓包或明显割伤时，应当及时更换轮胎。
basis: 日常检查和维护常识

[060049]
chp: 06
type: tf
answer: R
text: 胎压监测系统报警时，驾驶人应减速并选择安全地点停车检查轮胎。
basis: 车辆安全装置常识

[060050]
chp: 06
type: choice
answer: A
text: 检查发动机机油油量时，车辆应当怎样放置？
A: 停在平坦路面，熄火几分钟后检查
B: 停在坡道上，发动机运转时检查
C: 刚熄火立即检查
D: 车辆行驶中观察机油表即可
basis: 日常检查和维护常识

[060051]
chp: 06
type: choice
answer: B
text: 用机油尺检查机油时，正常的油面应当在什么位置？
A: 低于下刻线
B: 机油尺上、下刻线之间
C: 高于上刻线
D: 机油尺顶端
basis: 日常检查和维护常识

[060052]
chp: 06
type: tf
answer: W
text: 发动机机油加得越多越好，油面高于机油尺上刻线更有利于润滑。
basis: 日常检查和维护常识

[060053]
chp: 06
type: tf
answer: W
text: 冷却液液面应当高于膨胀水箱的“MAX”刻线，加得越多越好。
basis: 日常检查和维护常识

[060054]
chp: 06
type: choice
answer: C
text: 冬季气温低于零度的地区，发动机冷却系统应当使用什么？
A: 普通自来水
B: 井水
C: 符合要求的防冻冷却液
D: 任意品牌混合的冷却液
basis: 日常检查和维护常识

[060055]
chp: 06
type: tf
answer: W
text: 制动液不足时，可以用清水临时代替加注。
basis: 日常检查和维护常识
focus: yes

[060056]
chp: 06
type: choice
answer: A
text: 制动液长期不更换，会出现什么问题？
A: 吸水变质，高温时易产生气阻导致制动效能下降
B: 制动踏板变得更有力
C: 制动距离明显缩短
D: 对制动没有任何影响
basis: 日常检查和维护常识

[060057]
chp: 06
type: choice
answer: D
text: 冬季使用风窗洗涤液时，应当选用什么？
A: 普通自来水
B: 洗洁精原液
C: 热水
D: 具有防冻性能的洗涤液
basis: 日常检查和维护常识

[060058]
chp: 06
type: tf
answer: R
text: 刮水器刮片老化导致刮不干净时，应当及时更换，以免雨天影响视线。
basis: 日常检查和维护常识

[060059]
chp: 06
type: choice
answer: B
text: 出车前，驾驶人绕车一周检查，主要检查什么？
A: 车内音响是否正常
B: 车辆外观、轮胎、灯光及车底有无漏油漏水
C: 座椅套是否干净
D: 车载导航的地图版本
basis: 日常检查和维护常识

[060060]
chp: 06
type: tf
answer: R
text: 出车前应当检查燃油、机油、冷却液、制动液是否充足，以及有无渗漏现象。
basis: 日常检查和维护常识

[060061]
chp: 06
type: tf
answer: W
text: 车辆行驶中发现转向盘突然变得沉重，可以继续行驶到目的地再检修。
basis: 日常检查和维护常识

[060062]
chp: 06
type: choice
answer: C
text: 驾驶人应当在什么时候调整座椅和后视镜？
A: 行驶过程中
B: 在高速公路上行驶时
C: 起步前
D: 遇到弯道时
basis: 安全驾驶常识

[060063]
chp: 06
type: tf
answer: W
text: 为了方便，驾驶人可以在车辆行驶过程中调整座椅的前后位置。
basis: 安全驾驶常识

[060064]
chp: 06
type: choice
answer: A
text: 车内后视镜的主要作用是什么？
A: 观察车辆正后方的交通情况
B: 观察车辆前方的交通情况
C: 观察发动机舱内情况
D: 观察仪表盘
basis: 车辆构造常识

[060065]
chp: 06
type: choice
answer: D
text: 开启远光灯后，仪表盘上点亮的远光指示灯通常是什么颜色？
A: 红色
B: 黄色
C: 绿色
D: 蓝色
basis: 车辆构造常识

[060066]
chp: 06
type: choice
answer: C
text: 危险报警闪光灯可以在什么情况下使用？
A: 在路口直行时
B: 夜间会车时
C: 车辆在道路上发生故障或事故需要停车时
D: 倒车入库时
basis: 道路交通安全法实施条例第六十条

[060067]
chp: 06
type: tf
answer: W
text: 危险报警闪光灯可以在雨天行车时当作普通灯光长时间使用，代替示廓灯和近光灯。
basis: 道路交通安全法实施条例第五十八条
focus: yes

[060068]
chp: 06
type: tf
answer: R
text: 后雾灯亮度很高，在天气良好的情况下开启会对后车驾驶人造成眩目。
basis: 车辆构造常识

[060069]
chp: 06
type: choice
answer: D
text: 车辆仪表中的转速表显示的是什么？
A: 车辆每小时行驶的公里数
B: 已行驶的总里程
C: 燃油剩余量
D: 发动机每分钟的转数
basis: 车辆构造常识

[060070]
chp: 06
type: choice
answer: A
text: 燃油表指针指向“E”时表示什么？
A: 油箱内燃油接近用完
B: 油箱已经加满
C: 燃油温度过高
D: 发动机出现故障
basis: 车辆构造常识

[060071]
chp: 06
type: tf
answer: R
text: 车速表指示的是车辆当前的行驶速度，单位通常为千米每小时。
basis: 车辆构造常识

[060072]
chp: 06
type: choice
answer: B
text: 车辆的前风窗玻璃一般采用什么玻璃，破碎后不易飞溅伤人？
A: 普通平板玻璃
B: 夹层玻璃
C: 有机玻璃
D: 磨砂玻璃
basis: 车辆安全装置常识

[060073]
chp: 06
type: tf
answer: R
text: 汽车车身前后部设计的吸能区在碰撞时能吸收部分撞击能量，减轻对乘员的伤害。
basis: 车辆安全装置常识

[060074]
chp: 06
type: choice
answer: C
text: 汽车后门上儿童安全锁的作用是什么？
A: 防止儿童系不上安全带
B: 防止车窗自动升降
C: 锁止后从车内无法打开车门
D: 锁止后从车外无法打开车门
basis: 车辆安全装置常识

[060075]
chp: 06
type: choice
answer: B
text: 带儿童乘车时，比较安全的做法是什么？
A: 让儿童坐在副驾驶位置上由大人抱着
B: 让儿童坐在后排合适的儿童安全座椅上
C: 让儿童独自站在后排座位中间
D: 让儿童坐在驾驶人腿上
basis: 车辆安全装置常识
focus: yes

[060076]
chp: 06
type: tf
answer: W
text: 在副驾驶座位装有开启状态的安全气囊时，可以在该座位上安装后向式儿童安全座椅。
basis: 车辆安全装置常识
focus: yes

[060077]
chp: 06
type: tf
answer: W
text: 大人抱着儿童坐在副驾驶座位上，与儿童一起系一条安全带是安全的。
basis: 车辆安全装置常识

[060078]
chp: 06
type: choice
answer: D
text: 倒车雷达和倒车影像的作用是什么？
A: 可以完全代替驾驶人观察
B: 可以让车辆自动倒车
C: 可以提高倒车速度
D: 辅助驾驶人观察车后情况，驾驶人仍应注意观察
basis: 车辆安全装置常识

[060079]
chp: 06
type: tf
answer: R
text: 自动紧急制动等驾驶辅助系统只能起辅助作用，驾驶人仍应对行车安全负责。
basis: 车辆安全装置常识
focus: yes

[060080]
chp: 06
type: choice
answer: A
text: 定速巡航功能在什么情况下不宜使用？
A: 雨雪湿滑路面或车流拥堵时
B: 车流稀少的平直高速公路上
C: 视线良好的晴天
D: 路面干燥平坦时
basis: 安全驾驶常识

[060081]
chp: 06
type: choice
answer: D
text: 前照灯近光光束照射偏高，会对会车的对方驾驶人造成什么影响？
A: 照明范围更大，更加安全
B: 没有任何影响
C: 提高对方的视线
D: 造成眩目，影响安全
basis: 车辆构造常识

[060082]
chp: 06
type: tf
answer: R
text: 车辆应当随车配备三角警告牌，以便发生故障或事故时在车后设置。
basis: 车辆安全装置常识

[060083]
chp: 06
type: choice
answer: B
text: 转向盘左侧的转向灯开关向上拨动时，开启的通常是哪一侧的转向灯？
A: 左转向灯
B: 右转向灯
C: 危险报警闪光灯
D: 示廓灯
basis: 车辆构造常识

[060084]
chp: 06
type: choice
answer: A
text: 行车中制动踏板踩下后感觉“发软”、行程明显变长，可能是什么原因？
A: 制动管路内有空气或制动液泄漏
B: 轮胎气压过高
C: 发动机转速过高
D: 离合器打滑
basis: 日常检查和维护常识
focus: yes

[060085]
chp: 06
type: choice
answer: C
text: 连续长时间使用行车制动下长坡，制动器温度过高，会出现什么情况？
A: 制动效果越来越好
B: 制动距离缩短
C: 制动效能下降，出现热衰退
D: 轮胎附着力增加
basis: 车辆构造常识

[060086]
chp: 06
type: tf
answer: W
text: 离合器出现打滑时，车辆加速无力，但不影响行车安全，可以长期使用不修。
basis: 日常检查和维护常识

[060087]
chp: 06
type: choice
answer: B
text: 涡轮增压发动机的车辆长时间高速行驶后，停车时应怎样做？
A: 立即熄火
B: 怠速运转片刻后再熄火
C: 猛踩几脚油门后熄火
D: 挂空挡高速空转后熄火
basis: 日常检查和维护常识

[060088]
chp: 06
type: tf
answer: R
text: 车辆应当按照使用说明书规定的里程或时间进行定期维护保养。
basis: 日常检查和维护常识

[060089]
chp: 06
type: choice
answer: D
text: 发动机机油的主要作用不包括以下哪项？
A: 润滑
B: 冷却
C: 清洁
D: 提高燃油辛烷值
basis: 车辆构造常识

[060090]
chp: 06
type: choice
answer: C
text: 空气滤清器严重堵塞会对发动机造成什么影响？
A: 发动机机油压力升高
B: 冷却液温度降低
C: 进气不足，动力下降，油耗增加
D: 制动效能提高
basis: 日常检查和维护常识

[060091]
chp: 06
type: tf
answer: R
text: 蓄电池的电极桩头松动或严重腐蚀，可能导致发动机起动困难。
basis: 日常检查和维护常识

[060092]
chp: 06
type: choice
answer: A
text: 新能源汽车的高压电缆一般采用什么颜色的外皮作为警示？
A: 橙色
B: 黑色
C: 白色
D: 绿色
basis: 车辆构造常识
focus: yes

[060093]
chp: 06
type: tf
answer: W
text: 纯电动汽车没有发动机，因此出车前不需要检查制动、转向和轮胎。
basis: 日常检查和维护常识

[060094]
chp: 06
type: tf
answer: R
text: 电动汽车低速行驶时噪声很小，在行人较多的路段应更加注意观察避让。
basis: 安全驾驶常识

[060095]
chp: 06
type: choice
answer: B
text: 车辆灯光中，示廓灯的主要作用是什么？
A: 照亮车辆前方远处的道路
B: 夜间或视线不良时显示车辆的宽度和高度
C: 提示车辆转向
D: 提示车辆紧急制动
basis: 车辆构造常识

[060096]
chp: 06
type: choice
answer: A
text: 车辆的制动灯在什么情况下点亮？
A: 驾驶人踩下制动踏板时
B: 开启示廓灯时
C: 开启转向灯时
D: 挂入倒挡时
basis: 车辆构造常识

[060097]
chp: 06
type: tf
answer: W
text: 挂入倒挡时，车辆尾部的倒车灯不会自动点亮，需要驾驶人另外打开开关。
basis: 车辆构造常识

[060098]
chp: 06
type: tf
answer: W
text: 制动灯损坏不影响行车安全，因为后车驾驶人可以自己判断前车是否减速。
basis: 日常检查和维护常识

[060099]
chp: 06
type: choice
answer: C
text: 车辆行驶中转向盘自由行程过大，会造成什么后果？
A: 转向更加精准
B: 车辆更加省油
C: 转向不灵敏，影响行车安全
D: 制动距离缩短
basis: 车辆构造常识

[060100]
chp: 06
type: tf
answer: R
text: 驾驶人发现车辆有漏油现象时，应查明原因并排除后再行驶。
basis: 日常检查和维护常识

[060101]
chp: 06
type: choice
answer: D
text: 电子驻车制动（EPB）的开关一般用什么方式操作？
A: 踩下离合器踏板
B: 转动点火钥匙
C: 拨动转向灯开关
D: 按动或提拉开关
basis: 车辆构造常识

[060102]
chp: 06
type: tf
answer: R
text: 长时间停车时，应当拉紧驻车制动，自动挡车辆还应将变速杆置于P挡。
basis: 车辆构造常识

[060103]
chp: 06
type: tf
answer: W
text: 车辆涉水后，制动器沾水不影响制动效果，无需做任何处理。
basis: 日常检查和维护常识

[060104]
chp: 06
type: choice
answer: A
text: 车辆涉水后制动效果变差，驾驶人可以怎样恢复？
A: 低速行驶中轻踩几次制动踏板使制动器干燥
B: 高速行驶让风吹干
C: 立即用力踩死制动踏板
D: 拉紧驻车制动行驶
basis: 日常检查和维护常识

[060105]
chp: 06
type: choice
answer: D
text: 发生碰撞时，安全带预紧器的作用是什么？
A: 使安全带自动解开
B: 使座椅向后移动
C: 使安全气囊不弹出
D: 瞬间收紧安全带，减少乘员向前冲
basis: 车辆安全装置常识

[060106]
chp: 06
type: choice
answer: C
text: 行车中车门未关指示灯亮起，驾驶人应当怎样做？
A: 继续行驶不予理会
B: 加速行驶让车门自动关上
C: 选择安全地点停车，检查并关好车门
D: 行驶中伸手去关车门
basis: 日常检查和维护常识

[060107]
chp: 06
type: choice
answer: B
text: 驾驶手动挡汽车在平路上正常起步时，一般应挂入哪个挡位？
A: 三挡
B: 一挡
C: 四挡
D: 倒挡
basis: 车辆构造常识

[060108]
chp: 06
type: choice
answer: D
text: 驾驶手动挡汽车换挡时，离合器踏板应当怎样操作？
A: 只踩一半
B: 不踩离合器直接换挡
C: 换挡后猛地抬起
D: 迅速踩到底，换挡后平稳抬起
basis: 车辆构造常识

[060109]
chp: 06
type: choice
answer: D
text: 车辆制动时出现跑偏，可能是什么原因？
A: 燃油不足
B: 发动机转速过高
C: 车内乘客过多
D: 左右车轮制动力不一致
basis: 日常检查和维护常识

[060110]
chp: 06
type: choice
answer: C
text: 对轮胎定期进行换位的目的是什么？
A: 提高车辆最高车速
B: 增加燃油消耗
C: 使各轮胎磨损均匀，延长使用寿命
D: 降低转向灵敏度
basis: 日常检查和维护常识

[060111]
chp: 06
type: choice
answer: B
text: 行车中感觉转向明显变沉，可能是什么原因？
A: 车速过快
B: 前轮胎气压不足或助力转向出现故障
C: 燃油太多
D: 车窗没有关闭
basis: 日常检查和维护常识

[060112]
chp: 06
type: choice
answer: A
text: 安全气囊在碰撞中弹出后，应当怎样处理？
A: 到维修单位更换新的气囊组件
B: 折叠好后塞回去继续使用
C: 直接剪掉不再安装
D: 不作处理
basis: 车辆安全装置常识

[060113]
chp: 06
type: choice
answer: D
text: 车辆座椅上ISOFIX接口的作用是什么？
A: 固定乘员的行李
B: 连接车载充电设备
C: 调节座椅高度
D: 将儿童安全座椅与车身牢固连接
basis: 车辆安全装置常识

[060114]
chp: 06
type: tf
answer: W
text: 车辆的前照灯只在夜间使用，平时不需要检查是否完好。
basis: 日常检查和维护常识

