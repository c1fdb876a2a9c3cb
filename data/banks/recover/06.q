# 恢复驾驶资格题库 第06章

[060001]
chp: 06
type: choice
answer: B
text: 机动车仪表板上的机油压力报警灯点亮时，表示什么？
A: 机油过多
B: 发动机机油压力过低
C: 燃油不足
D: 冷却液温度过低
basis: 车辆构造常识
focus: yes

[060002]
chp: 06
type: tf
answer: R
text: 行车中机油压力报警灯亮起时，应当尽快在安全地点停车检查。
basis: 车辆构造常识
focus: yes

[060003]
chp: 06
type: choice
answer: C
text: 发动机冷却液温度过高时，下列做法正确的是？
A: 立即打开散热器盖加注冷水
B: 继续高速行驶以加快散热
C: 在安全地点停车降温，待冷却后再检查补充冷却液
D: 向发动机上浇冷水
basis: 车辆维护常识

[060004]
chp: 06
type: tf
answer: W
text: 发动机温度过高时，应当立即打开散热器盖检查冷却液。
basis: 车辆维护常识
focus: yes

[060005]
chp: 06
type: choice
answer: D
text: 装有防抱死制动系统（ABS）的机动车紧急制动时，驾驶人应当怎样做？
A: 间歇踏下制动踏板
B: 轻踏制动踏板
C: 边制动边拉驻车制动
D: 用力踏下制动踏板不放松
basis: 车辆构造常识

[060006]
chp: 06
type: tf
answer: R
text: 装有ABS的车辆紧急制动时，车轮不易抱死，驾驶人仍可以控制行驶方向。
basis: 车辆构造常识
focus: yes

[060007]
chp: 06
type: tf
answer: W
text: 装有ABS的车辆在任何路面上的制动距离都比没有ABS的车辆短。
basis: 车辆构造常识
topics: 距离题
focus: yes

[060008]
chp: 06
type: choice
answer: A
text: 安全带的正确佩戴方法是？
A: 肩带斜挎经过肩部中间和胸部，腰带系在髋部
B: 肩带从颈部和脸部前方经过
C: 肩带放在腋下
D: 腰带系在腹部上方
basis: 车辆安全装置常识

[060009]
chp: 06
type: tf
answer: W
text: 车辆装有安全气囊，驾驶人和乘车人就可以不系安全带。
basis: 道路交通安全法第五十一条

[060010]
chp: 06
type: choice
answer: B
text: 安全气囊的作用是什么？
A: 代替安全带
B: 配合安全带，在碰撞时减轻乘员头部和胸部受到的伤害
C: 防止车辆侧翻
D: 缩短制动距离
basis: 车辆安全装置常识

[060011]
chp: 06
type: tf
answer: R
text: 儿童乘车时，应当使用与其体重、身高相适应的儿童安全座椅，并且一般安装在后排座位。
basis: 车辆安全装置常识
focus: yes

[060012]
chp: 06
type: choice
answer: C
text: 座椅安全头枕的高度应当怎样调整？
A: 调整到最低位置
B: 调整到与颈部平齐
C: 调整到头枕中心与驾驶人后脑中部大致平齐
D: 一律调整到最高位置
basis: 车辆安全装置常识

[060013]
chp: 06
type: tf
answer: W
text: 座椅安全头枕的主要作用是供驾驶人长途驾驶时休息。
basis: 车辆安全装置常识

[060014]
chp: 06
type: choice
answer: D
text: 小型载客汽车轮胎胎冠上的花纹深度不应小于多少？
A: 0.8mm
B: 1.0mm
C: 3.2mm
D: 1.6mm
basis: GB 7258 机动车运行安全技术条件
focus: yes

[060015]
chp: 06
type: tf
answer: R
text: 轮胎气压过低会使轮胎变形加大、温度升高，高速行驶时容易爆胎。
basis: 车辆维护常识
focus: yes

[060016]
chp: 06
type: choice
answer: A
text: 检查轮胎时，发现胎侧有鼓包或者较深的裂口，应当怎样做？
A: 及时更换轮胎
B: 继续使用，降低车速即可
C: 提高轮胎气压
D: 换到后轮继续使用
basis: 车辆维护常识

[060017]
chp: 06
type: tf
answer: W
text: 轮胎气压越高，行车越安全。
basis: 车辆维护常识

[060018]
chp: 06
type: choice
answer: B
text: 检查发动机机油液位时，正确的做法是？
A: 发动机运转时检查
B: 车辆停在平坦路面，发动机熄火一段时间后检查，油位应在油尺上下刻线之间
C: 油位越高越好
D: 车辆停在坡道上检查
basis: 车辆维护常识

[060019]
chp: 06
type: tf
answer: R
text: 制动液液面低于规定的最低刻线时，应当检查原因并补充同型号的制动液。
basis: 车辆维护常识

[060020]
chp: 06
type: choice
answer: C
text: 驾驶人出车前对车辆进行检查，下列哪项是必须检查的内容？
A: 车载音响效果
B: 座椅面料
C: 轮胎、灯光、制动、转向等安全装置
D: 车内装饰
basis: 道路交通安全法第二十一条

[060021]
chp: 06
type: tf
answer: W
text: 只要车辆能够起动行驶，驾驶人就可以驾驶存在安全隐患的机动车上路。
basis: 道路交通安全法第二十一条

[060022]
chp: 06
type: choice
answer: D
text: 机动车驻车制动装置的主要作用是什么？
A: 行车中减速
B: 行车中紧急制动
C: 辅助转向
D: 停车后防止车辆溜滑
basis: 车辆构造常识

[060023]
chp: 06
type: tf
answer: R
text: 转向盘的自由行程过大，会使转向不灵敏，影响行车安全。
basis: 车辆构造常识

[060024]
chp: 06
type: choice
answer: A
text: 行车中制动踏板突然变软，踏到底仍然制动无力，可能的原因是什么？
A: 制动系统漏油或者进入空气
B: 轮胎气压过高
C: 发动机机油不足
D: 燃油不足
basis: 车辆构造常识

[060025]
chp: 06
type: tf
answer: W
text: 危险报警闪光灯只能在车辆发生故障时使用，遇雾天时不得开启。
basis: 道路交通安全法实施条例第五十八条

[060026]
chp: 06
type: choice
answer: B
text: 下列哪种灯具主要用于雾天提示后方车辆注意？
A: 倒车灯
B: 后雾灯
C: 牌照灯
D: 车内阅读灯
basis: 车辆构造常识

[060027]
chp: 06
type: tf
answer: R
text: 刮水器的刮片老化后会影响视线，应当及时更换。
basis: 车辆维护常识

[060028]
chp: 06
type: choice
answer: C
text: 冬季行车车窗起雾影响视线时，应当怎样做？
A: 用手擦拭后继续行驶
B: 关闭所有车窗，提高车内温度
C: 开启除雾（除霜）装置或者空调除雾
D: 不予理会继续行驶
basis: 车辆构造常识

[060029]
chp: 06
type: tf
answer: W
text: 随车配备的三角警告牌只在高速公路上才需要使用。
basis: 道路交通安全法第五十二条

[060030]
chp: 06
type: choice
answer: D
text: 机动车随车配备的灭火器应当怎样管理？
A: 放在后备箱深处，不必检查
B: 过期后继续使用
C: 只在长途行驶时携带
D: 放在便于取用的位置，定期检查压力和有效期
basis: 车辆维护常识

[060031]
chp: 06
type: tf
answer: R
text: 行车中仪表板上的充电指示灯亮起，说明充电系统可能存在故障。
basis: 车辆构造常识

[060032]
chp: 06
type: choice
answer: A
text: 驾驶人行车前调整车外后视镜的目的是什么？
A: 清楚观察车辆后方和侧后方的交通情况
B: 使车辆更美观
C: 观察车内乘客
D: 减小行驶风阻
basis: 车辆安全装置常识

[060033]
chp: 06
type: tf
answer: W
text: 装有电子稳定系统（ESP）的车辆，可以在弯道上以任意速度安全行驶。
basis: 车辆构造常识

[060034]
chp: 06
type: choice
answer: B
text: 车辆长时间高速行驶后轮胎温度升高、气压上升时，应当怎样做？
A: 给轮胎放气降压
B: 停车降温，不要放气，也不要用冷水浇泼
C: 用冷水浇泼轮胎降温
D: 继续高速行驶
basis: 车辆维护常识

[060035]
chp: 06
type: tf
answer: R
text: 行车中发现转向突然沉重，应当减速停车，检查转向助力系统和轮胎气压。
basis: 车辆构造常识

[060036]
chp: 06
type: choice
answer: C
text: 手动挡汽车离合器踏板的作用是什么？
A: 控制车速
B: 控制燃油供给
C: 使发动机与传动系统之间的动力暂时切断或者平稳接合
D: 控制转向
basis: 车辆构造常识

[060037]
chp: 06
type: tf
answer: W
text: 倒车雷达能够探测到车后所有障碍物，倒车时驾驶人无需再观察。
basis: 车辆安全装置常识

[060038]
chp: 06
type: choice
answer: D
text: 行车中燃油表指针接近“E”时，表示什么？
A: 燃油已加满
B: 机油不足
C: 冷却液不足
D: 燃油即将耗尽
basis: 车辆构造常识

[060039]
chp: 06
type: tf
answer: R
text: 车辆长期停放后再次使用前，应当检查轮胎、蓄电池、各种油液以及灯光是否正常。
basis: 车辆维护常识

[060040]
chp: 06
type: choice
answer: A
text: 发动机正常工作时，冷却液温度表的指针一般应当指示在什么位置？
A: 中间区域
B: 最低处
C: 红色区域
D: 最高处
basis: 车辆构造常识

[060041]
chp: 06
type: choice
answer: B
text: 仪表板上的制动系统报警灯亮起时，可能表示什么？
A: 燃油不足
B: 驻车制动未松开或者制动液不足
C: 车门未关好
D: 远光灯已开启
basis: 车辆构造常识

[060042]
chp: 06
type: choice
answer: C
text: 仪表板上的安全带未系提示灯亮起时，表示什么？
A: 安全气囊故障
B: 车门未关好
C: 驾驶人或者乘员未系安全带
D: 座椅未调整好
basis: 车辆安全装置常识

[060043]
chp: 06
type: choice
answer: D
text: 仪表板上的ABS报警灯持续点亮时，表示什么？
A: ABS正常工作
B: 车辆正在制动
C: 轮胎气压正常
D: 防抱死制动系统可能出现故障
basis: 车辆构造常识

[060044]
chp: 06
type: choice
answer: A
text: 开启转向灯后，转向指示灯闪烁频率明显加快，通常是什么原因？
A: 有转向灯灯泡损坏
B: 蓄电池电量过足
C: 车速过快
D: 发动机温度过高
basis: 车辆构造常识

[060045]
chp: 06
type: choice
answer: B
text: 冰雪路面行车使用的防滑链一般应当安装在哪里？
A: 非驱动轮
B: 驱动轮
C: 备胎
D: 任何车轮都不需要
basis: 车辆安全装置常识

[060046]
chp: 06
type: choice
answer: C
text: 行车中安全气囊（SRS）指示灯持续点亮，说明什么？
A: 气囊已经弹出
B: 乘员未系安全带
C: 安全气囊系统可能存在故障
D: 车辆发生了碰撞
basis: 车辆安全装置常识

[060047]
chp: 06
type: choice
answer: D
text: 检查车辆灯光时发现一侧制动灯不亮，应当怎样做？
A: 继续行驶，另一侧亮即可
B: 用危险报警闪光灯代替
C: 等到夜间行驶时再处理
D: 及时修复后再上路行驶
basis: 道路交通安全法第二十一条

[060048]
chp: 06
type: choice
answer: A
text: 使用非全尺寸备胎时，应当注意什么？
A: 备胎只能临时使用，应当按规定限速行驶，并尽快换回正常轮胎
B: 可以长期代替正常轮胎使用
C: 可以高速长途行驶
D: 无需检查气压
basis: 车辆维护常识

