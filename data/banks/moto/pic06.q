# 仪表板指示灯和报警灯（带图）

[068001]
chp: 06
type: choice
answer: D
text: 仪表板上这个蓝色指示灯亮，表示什么？
A: 近光灯已开启
B: 示廓灯已开启
C: 前雾灯已开启
D: 远光灯已开启
pic: dash lamp=high-beam
basis: 车辆构造常识
focus: yes

[068002]
chp: 06
type: tf
answer: W
text: 仪表板上这个绿色指示灯亮，表示远光灯已开启。
pic: dash lamp=low-beam
basis: 车辆构造常识
focus: yes

[068003]
chp: 06
type: tf
answer: R
text: 这组绿色箭头指示灯是转向指示灯，开启转向灯后对应一侧的箭头会闪烁。
pic: dash lamp=turn
basis: 车辆构造常识

[068004]
chp: 06
type: tf
answer: W
text: 仪表板上这个指示灯亮，表示燃油箱内的燃油已满。
pic: dash lamp=fuel
basis: 车辆构造常识

[068005]
chp: 06
type: choice
answer: B
text: 行车中仪表板上这个指示灯亮，表示什么？
A: 燃油即将耗尽
B: 发动机机油压力过低
C: 风窗洗涤液不足
D: 冷却液温度过高
pic: dash lamp=oil
basis: 车辆构造常识

[068006]
chp: 06
type: choice
answer: A
text: 行车中仪表板上这个黄色指示灯亮，表示什么？
A: 发动机（电控系统）出现故障
B: 燃油不足
C: 机油压力过低
D: 冷却液温度过高
pic: dash lamp=engine
basis: 车辆构造常识
