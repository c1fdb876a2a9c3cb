# 恢复驾驶资格题库 第04章

[040001]
chp: 04
type: choice
answer: A
text: 在高速公路上遇能见度小于200米的气象条件时，车速不得超过每小时多少公里？
A: 60公里
B: 80公里
C: 40公里
D: 20公里
basis: 道路交通安全法实施条例第八十一条
topics: 速度题 距离题
focus: yes

[040002]
chp: 04
type: choice
answer: B
text: 在高速公路上遇能见度小于200米的气象条件时，应当与同车道前车保持多少米以上的距离？
A: 50米
B: 100米
C: 150米
D: 200米
basis: 道路交通安全法实施条例第八十一条
topics: 距离题
focus: yes

[040003]
chp: 04
type: choice
answer: C
text: 在高速公路上遇能见度小于100米的气象条件时，车速不得超过每小时多少公里？
A: 60公里
B: 30公里
C: 40公里
D: 20公里
basis: 道路交通安全法实施条例第八十一条
topics: 速度题 距离题
focus: yes

[040004]
chp: 04
type: tf
answer: R
text: 在高速公路上遇能见度小于100米的气象条件时，应当与同车道前车保持50米以上的距离。
basis: 道路交通安全法实施条例第八十一条
topics: 距离题
focus: yes

[040005]
chp: 04
type: choice
answer: D
text: 在高速公路上遇能见度小于50米的气象条件时，车速不得超过每小时多少公里，并从最近的出口尽快驶离高速公路？
A: 40公里
B: 30公里
C: 10公里
D: 20公里
basis: 道路交通安全法实施条例第八十一条
topics: 速度题 距离题
focus: yes

[040006]
chp: 04
type: tf
answer: W
text: 在高速公路上遇能见度小于50米的气象条件时，应当在应急车道内停车等待雾散。
basis: 道路交通安全法实施条例第八十一条
topics: 距离题
focus: yes

[040007]
chp: 04
type: choice
answer: A
text: 在高速公路上遇能见度小于100米时，除开启雾灯、近光灯、示廓灯和前后位灯外，还应当开启什么灯？
A: 危险报警闪光灯
B: 远光灯
C: 左转向灯
D: 倒车灯
basis: 道路交通安全法实施条例第八十一条
topics: 距离题

[040008]
chp: 04
type: tf
answer: R
text: 机动车驶入高速公路时，应当开启左转向灯，在加速车道提高车速，在不妨碍已在高速公路内的机动车正常行驶的情况下驶入车道。
basis: 道路交通安全法实施条例第七十九条
focus: yes

[040009]
chp: 04
type: choice
answer: B
text: 机动车驶离高速公路时，应当怎样做？
A: 在行车道内减速后直接驶入匝道
B: 开启右转向灯，驶入减速车道，降低车速后驶离
C: 在主车道停车后驶入匝道
D: 开启左转向灯后驶离
basis: 道路交通安全法实施条例第七十九条

[040010]
chp: 04
type: tf
answer: W
text: 在高速公路的匝道、加速车道或者减速车道上，可以超越前方慢速行驶的车辆。
basis: 道路交通安全法实施条例第八十二条
focus: yes

[040011]
chp: 04
type: choice
answer: C
text: 在高速公路上错过出口时，正确的做法是？
A: 立即停车后倒车返回
B: 沿应急车道逆行返回
C: 继续行驶，从下一个出口驶离
D: 穿越中央分隔带掉头
basis: 道路交通安全法实施条例第八十二条
focus: yes

[040012]
chp: 04
type: tf
answer: R
text: 非紧急情况时，不得在高速公路的应急车道内行驶或者停车。
basis: 道路交通安全法实施条例第八十二条

[040013]
chp: 04
type: choice
answer: D
text: 机动车在高速公路上发生故障或者交通事故，无法正常行驶的，应当由什么车辆拖曳、牵引？
A: 过往的大型货车
B: 同行的小型汽车
C: 任何装有牵引装置的车辆
D: 救援车、清障车
basis: 道路交通安全法实施条例

[040014]
chp: 04
type: tf
answer: R
text: 机动车在高速公路上发生故障时，车上人员应当迅速转移到右侧路肩上或者应急车道内，并且迅速报警。
basis: 道路交通安全法第六十八条
focus: yes

[040015]
chp: 04
type: choice
answer: A
text: 在高速公路上行驶时，下列哪种做法是正确的？
A: 在规定的车道内按规定车速行驶
B: 骑、轧车行道分界线行驶
C: 在路肩上行驶
D: 在车道内停车接打电话
basis: 道路交通安全法实施条例第八十二条

[040016]
chp: 04
type: tf
answer: W
text: 机动车可以在高速公路上试车或者学习驾驶。
basis: 道路交通安全法实施条例第八十二条

[040017]
chp: 04
type: choice
answer: B
text: 设计最高时速低于每小时多少公里的机动车，不得进入高速公路？
A: 60公里
B: 70公里
C: 80公里
D: 50公里
basis: 道路交通安全法第六十七条
topics: 速度题

[040018]
chp: 04
type: tf
answer: R
text: 机动车行经隧道时，应当开启近光灯并减速慢行，不得在隧道内超车、停车、掉头。
basis: 安全驾驶常识
focus: yes

[040019]
chp: 04
type: choice
answer: C
text: 驾驶机动车驶入隧道前，应当怎样做？
A: 开启远光灯加速驶入
B: 鸣喇叭后驶入
C: 提前减速，开启近光灯，注意明暗变化
D: 开启危险报警闪光灯后停车观察
basis: 安全驾驶常识

[040020]
chp: 04
type: tf
answer: W
text: 隧道内光线较暗，驾驶人应当开启远光灯以增加视线距离。
basis: 安全驾驶常识
focus: yes

[040021]
chp: 04
type: choice
answer: D
text: 机动车在山区道路下长坡时，应当怎样控制车速？
A: 挂空挡滑行
B: 熄火滑行
C: 持续踏下制动踏板
D: 利用低速挡和发动机制动控制车速，配合使用行车制动
basis: 道路交通安全法实施条例第六十二条

[040022]
chp: 04
type: tf
answer: R
text: 在山区道路下长坡时长时间连续使用行车制动，会导致制动器温度过高而使制动效能降低。
basis: 安全驾驶常识
focus: yes

[040023]
chp: 04
type: choice
answer: A
text: 在山区道路行车遇到视线不良的弯道时，应当怎样做？
A: 减速、鸣喇叭、靠右行
B: 占用道路中间行驶
C: 加速通过
D: 开启远光灯高速通过
basis: 安全驾驶常识

[040024]
chp: 04
type: tf
answer: W
text: 在山区道路上超车时，应当选择在弯道处超越，因为弯道处前车车速较低。
basis: 道路交通安全法第四十三条
focus: yes

[040025]
chp: 04
type: choice
answer: B
text: 驾驶机动车行经漫水路或者漫水桥时，应当怎样做？
A: 加速冲过以免熄火
B: 停车察明水情，确认安全后低速通过
C: 跟随前车高速通过
D: 挂空挡滑行通过
basis: 道路交通安全法实施条例

[040026]
chp: 04
type: tf
answer: R
text: 机动车涉水后，应当低速行驶并间断轻踏制动踏板，以恢复制动效能。
basis: 安全驾驶常识
focus: yes

[040027]
chp: 04
type: choice
answer: C
text: 雨天行车路面湿滑时，驾驶人应当怎样做？
A: 保持原车速和跟车距离
B: 急转方向避让积水
C: 降低车速，加大跟车距离，避免急刹车
D: 开启远光灯增加视线
basis: 安全驾驶常识

[040028]
chp: 04
type: tf
answer: W
text: 雨天在高速公路上行驶，车速越快，轮胎越不容易产生“水滑”现象。
basis: 安全驾驶常识
topics: 速度题
focus: yes

[040029]
chp: 04
type: choice
answer: D
text: 冰雪路面上行车时，车辆的制动距离会怎样变化？
A: 缩短
B: 不变
C: 略有缩短
D: 明显延长
basis: 安全驾驶常识
topics: 距离题

[040030]
chp: 04
type: tf
answer: R
text: 在冰雪路面上跟车行驶时，应当比在干燥路面上留出更大的跟车距离。
basis: 安全驾驶常识
topics: 距离题

[040031]
chp: 04
type: choice
answer: A
text: 在冰雪路面上需要减速时，应当怎样做？
A: 提前减速，利用发动机制动并轻踏制动踏板
B: 紧急制动
C: 急转方向
D: 拉紧驻车制动
basis: 安全驾驶常识

[040032]
chp: 04
type: tf
answer: W
text: 在冰雪路面上起步时，应当加大油门快速起步，以免车轮打滑。
basis: 安全驾驶常识

[040033]
chp: 04
type: choice
answer: B
text: 雾天行车时，应当开启什么灯？
A: 远光灯
B: 雾灯和危险报警闪光灯
C: 倒车灯
D: 仅开启示廓灯
basis: 道路交通安全法实施条例第五十八条

[040034]
chp: 04
type: tf
answer: R
text: 雾天行车视线不良时，应当适时鸣喇叭，提示其他车辆和行人。
basis: 安全驾驶常识

[040035]
chp: 04
type: choice
answer: C
text: 夜间行车时，驾驶人的视线受到限制，应当怎样做？
A: 加速行驶，减少夜间行驶时间
B: 开启远光灯紧跟前车
C: 降低车速，加大跟车距离
D: 关闭前照灯以免影响他人
basis: 道路交通安全法第四十二条
topics: 距离题

[040036]
chp: 04
type: tf
answer: W
text: 夜间在没有路灯的道路上会车时，可以一直开启远光灯，以保证自己的视线。
basis: 道路交通安全法实施条例第四十八条
focus: yes

[040037]
chp: 04
type: choice
answer: D
text: 夜间会车时对向来车不关闭远光灯，使自己眩目时，应当怎样做？
A: 开启远光灯回敬对方
B: 保持车速继续行驶
C: 紧急制动停车
D: 减速，视线避开对方灯光，必要时靠右停车
basis: 安全驾驶常识

[040038]
chp: 04
type: tf
answer: R
text: 夜间行车遇到看不清路况的路段时，应当减速或者停车观察，确认安全后再行驶。
basis: 安全驾驶常识

[040039]
chp: 04
type: choice
answer: A
text: 驾驶机动车通过铁路道口时，下列做法正确的是？
A: 按照道口信号或者管理人员的指挥通行；没有信号和管理人员的，减速或者停车，确认安全后通过
B: 在道口内换挡
C: 紧跟前车通过以节约时间
D: 在道口内超车
basis: 道路交通安全法第四十六条

[040040]
chp: 04
type: tf
answer: W
text: 机动车通过窄桥时，只要对向没有来车，就可以加速通过。
basis: 安全驾驶常识

[040041]
chp: 04
type: choice
answer: B
text: 大风天气行车，车辆受横风影响偏离行驶方向时，应当怎样做？
A: 急转转向盘修正
B: 双手握稳转向盘，适当减速
C: 紧急制动
D: 加速驶出风区
basis: 安全驾驶常识

[040042]
chp: 04
type: choice
answer: A
text: 在泥泞道路上行驶时，与前车的跟车距离应当怎样？
A: 适当加大
B: 适当缩小
C: 与干燥路面上相同
D: 越近越好
basis: 安全驾驶常识
topics: 距离题

[040043]
chp: 04
type: choice
answer: B
text: 雨天在积水路面上行车时，车辆的制动距离会怎样变化？
A: 缩短
B: 变长
C: 不变
D: 只在夜间变长
basis: 安全驾驶常识
topics: 距离题

[040044]
chp: 04
type: choice
answer: C
text: 高速公路上设置的车距确认路段有什么作用？
A: 供车辆临时停车
B: 提示前方有出口
C: 帮助驾驶人确认与前车的距离
D: 供车辆超车使用
basis: 安全驾驶常识
topics: 距离题

[040045]
chp: 04
type: choice
answer: D
text: 在能见度很低的雾天道路上行车，下列做法正确的是？
A: 开启远光灯增加视线
B: 紧跟前车尾灯行驶
C: 加速尽快驶出雾区
D: 降低车速，加大跟车距离，开启雾灯和危险报警闪光灯
basis: 道路交通安全法实施条例第五十八条
topics: 距离题
focus: yes

[040046]
chp: 04
type: choice
answer: A
text: 在隧道内行驶时，下列做法正确的是？
A: 保持在本车道行驶，与前车保持足够的安全距离
B: 变更车道超越慢车
C: 在隧道内停车休息
D: 紧跟前车以便看清道路
basis: 安全驾驶常识
topics: 距离题

[040047]
chp: 04
type: choice
answer: B
text: 在山区道路上连续下长坡之前，应当做好哪项准备？
A: 挂入空挡
B: 检查制动性能，换入适当的低速挡
C: 关闭发动机
D: 提高车速
basis: 安全驾驶常识

[040048]
chp: 04
type: choice
answer: C
text: 驾驶机动车驶近坡道顶端等影响安全视距的路段时，应当怎样做？
A: 加速冲坡
B: 在坡顶停车观察
C: 减速慢行，并鸣喇叭示意
D: 占用道路中间行驶
basis: 道路交通安全法实施条例第五十九条

[040049]
chp: 04
type: choice
answer: D
text: 冬季在结冰的桥面上行车时，应当怎样做？
A: 在桥面上紧急制动
B: 在桥面上超车
C: 在桥面上急转方向
D: 提前减速，平稳通过，避免急刹车和急转方向
basis: 安全驾驶常识
focus: yes

[040050]
chp: 04
type: choice
answer: A
text: 夜间会车时，两车前照灯的光线交汇处容易出现什么情况？
A: 形成视线盲区，看不清行人
B: 视线更加清晰
C: 路面亮度增加，更容易发现障碍
D: 没有影响
basis: 安全驾驶常识

[040051]
chp: 04
type: choice
answer: B
text: 夜间在照明条件较差的道路上行车时，车速应当怎样控制？
A: 与白天相同
B: 适当降低车速
C: 提高车速尽快通过
D: 跟随前车车速
basis: 道路交通安全法第四十二条
topics: 速度题

[040052]
chp: 04
type: choice
answer: C
text: 驾驶机动车通过城市立交桥时，应当怎样做？
A: 在立交桥上逆行
B: 在立交桥上倒车返回错过的出口
C: 提前观察指路标志，选择正确车道，错过出口时继续行驶寻找下一出口
D: 在匝道上停车查看地图
basis: 安全驾驶常识

[040053]
chp: 04
type: choice
answer: D
text: 驾驶机动车遇到沙尘暴天气时，应当怎样做？
A: 开启远光灯加速行驶
B: 紧随前车行驶
C: 在行车道内停车等待
D: 开启近光灯、雾灯和危险报警闪光灯，减速慢行，必要时在安全地点停车
basis: 安全驾驶常识

[040054]
chp: 04
type: choice
answer: A
text: 在冰雪道路上会车时，应当怎样做？
A: 提前减速，加大横向间距，必要时在安全地点停车让行
B: 紧急制动
C: 急转方向避让
D: 加速抢先通过
basis: 安全驾驶常识
topics: 距离题

