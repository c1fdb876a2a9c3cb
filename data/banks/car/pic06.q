# 仪表板指示灯和报警灯（带图）

[068001]
chp: 06
type: choice
answer: C
text: 机动车仪表板上这个指示灯亮，表示什么？
A: 驻车制动器处于制动状态
B: 发动机出现故障
C: 防抱死制动系统（ABS）出现故障
D: 制动液不足
pic: dash lamp=abs
basis: 车辆构造常识

[068002]
chp: 06
type: tf
answer: R
text: 仪表板上这个红色指示灯亮，提示制动系统出现异常，例如制动液不足。
pic: dash lamp=brake
basis: 车辆构造常识

[068003]
chp: 06
type: choice
answer: B
text: 起步前仪表板上这个指示灯亮，说明什么？
A: 安全带未系好
B: 驻车制动器处于制动状态
C: 防抱死制动系统故障
D: 车门未关好
pic: dash lamp=parking-brake
basis: 车辆构造常识

[068004]
chp: 06
type: choice
answer: A
text: 行车中仪表板上这个指示灯亮，表示什么？
A: 发动机机油压力过低
B: 冷却液温度过高
C: 风窗洗涤液不足
D: 燃油即将耗尽
pic: dash lamp=oil
basis: 车辆构造常识

[068005]
chp: 06
type: choice
answer: B
text: 仪表板上这个红色指示灯亮，表示什么？
A: 发动机机油压力过低
B: 发动机冷却液温度过高
C: 燃油不足
D: 风窗洗涤液不足
pic: dash lamp=coolant
basis: 车辆构造常识

[068006]
chp: 06
type: choice
answer: D
text: 仪表板上这个指示灯亮，说明哪个系统有问题？
A: 燃油供给系统
B: 点火开关
C: 机油润滑系统
D: 充电系统（发电机不发电或蓄电池）
pic: dash lamp=battery
basis: 车辆构造常识

[068007]
chp: 06
type: tf
answer: W
text: 仪表板上这个指示灯亮，表示安全气囊出现故障。
pic: dash lamp=seatbelt
basis: 车辆构造常识
focus: yes

[068008]
chp: 06
type: choice
answer: D
text: 仪表板上这个指示灯持续点亮，表示什么？
A: 安全带未系好
B: 座椅未调整到位
C: 车门未关好
D: 安全气囊系统出现故障
pic: dash lamp=airbag
basis: 车辆构造常识

[068009]
chp: 06
type: choice
answer: B
text: 行车中仪表板上这个黄色指示灯亮，表示什么？
A: 机油压力过低
B: 发动机（电控系统）出现故障
C: 燃油不足
D: 冷却液温度过高
pic: dash lamp=engine
basis: 车辆构造常识

[068010]
chp: 06
type: tf
answer: W
text: 仪表板上这个指示灯亮，表示燃油箱内的燃油已满。
pic: dash lamp=fuel
basis: 车辆构造常识

[068011]
chp: 06
type: choice
answer: B
text: 仪表板上这个指示灯亮，提示驾驶人注意什么？
A: 车外灯光未关闭
B: 有车门未关闭
C: 后风窗除霜已开启
D: 行李舱未关闭
pic: dash lamp=door
basis: 车辆构造常识

[068012]
chp: 06
type: choice
answer: A
text: 仪表板上这个蓝色指示灯亮，表示什么？
A: 远光灯已开启
B: 近光灯已开启
C: 示廓灯已开启
D: 前雾灯已开启
pic: dash lamp=high-beam
basis: 车辆构造常识
focus: yes

[068013]
chp: 06
type: tf
answer: W
text: 仪表板上这个绿色指示灯亮，表示远光灯已开启。
pic: dash lamp=low-beam
basis: 车辆构造常识
focus: yes

[068014]
chp: 06
type: choice
answer: B
text: 仪表板上这个绿色指示灯亮，表示开启了什么灯？
A: 后雾灯
B: 前雾灯
C: 近光灯
D: 远光灯
pic: dash lamp=front-fog
basis: 车辆构造常识
focus: yes

[068015]
chp: 06
type: tf
answer: R
text: 仪表板上这个黄色指示灯亮，表示后雾灯已开启。
pic: dash lamp=rear-fog
basis: 车辆构造常识
focus: yes

[068016]
chp: 06
type: tf
answer: R
text: 这组绿色箭头指示灯是转向指示灯，开启转向灯后对应一侧的箭头会闪烁。
pic: dash lamp=turn
basis: 车辆构造常识

[068017]
chp: 06
type: choice
answer: B
text: 仪表板上这个指示灯亮，表示开启了什么灯？
A: 远光灯
B: 示廓灯
C: 危险报警闪光灯
D: 前雾灯
pic: dash lamp=position
basis: 车辆构造常识

[068018]
chp: 06
type: tf
answer: R
text: 仪表板上这个指示灯亮，表示轮胎气压异常，应当停车检查。
pic: dash lamp=tire
basis: 车辆构造常识

[068019]
chp: 06
type: choice
answer: C
text: 车内这个红色三角形符号的开关，作用是什么？
A: 开启前雾灯
B: 开启后风窗除霜
C: 开启危险报警闪光灯
D: 开启示廓灯
pic: dash lamp=hazard
basis: 车辆构造常识

[068020]
chp: 06
type: choice
answer: B
text: 仪表板上这个指示灯是哪个系统的指示灯？
A: 发动机电控系统
B: 车身电子稳定系统
C: 防抱死制动系统
D: 胎压监测系统
pic: dash lamp=esp
basis: 车辆构造常识
