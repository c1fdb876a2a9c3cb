# 仪表板指示灯和报警灯（带图）

[068001]
chp: 06
type: choice
answer: D
text: 机动车仪表板上这个指示灯亮，表示什么？
A: 发动机出现故障
B: 制动液不足
C: 驻车制动器处于制动状态
D: 防抱死制动系统（ABS）出现故障
pic: dash lamp=abs
basis: 车辆构造常识

[068002]
chp: 06
type: choice
answer: D
text: 起步前仪表板上这个指示灯亮，说明什么？
A: 安全带未系好
B: 车门未关好
C: 防抱死制动系统故障
D: 驻车制动器处于制动状态
pic: dash lamp=parking-brake
basis: 车辆构造常识

[068003]
chp: 06
type: tf
answer: W
text: 仪表板上这个绿色指示灯亮，表示远光灯已开启。
pic: dash lamp=low-beam
basis: 车辆构造常识
focus: yes

[068004]
chp: 06
type: choice
answer: C
text: 仪表板上这个绿色指示灯亮，表示开启了什么灯？
A: 远光灯
B: 后雾灯
C: 前雾灯
D: 近光灯
pic: dash lamp=front-fog
basis: 车辆构造常识
focus: yes

[068005]
chp: 06
type: choice
answer: C
text: 车内这个红色三角形符号的开关，作用是什么？
A: 开启示廓灯
B: 开启前雾灯
C: 开启危险报警闪光灯
D: 开启后风窗除霜
pic: dash lamp=hazard
basis: 车辆构造常识

[068006]
chp: 06
type: tf
answer: R
text: 仪表板上这个指示灯亮，表示轮胎气压异常，应当停车检查。
pic: dash lamp=tire
basis: 车辆构造常识
