# 安全行车：结合图示情境的题目

[038001]
chp: 03
type: choice
answer: D
text: 驾驶机动车行经设有这个标志的路段，应当怎样做？
A: 保持原速通过
B: 加速尽快通过
C: 鸣喇叭催促儿童让路
D: 减速慢行，注意观察儿童动态
pic: sign warn symbol=children
basis: 安全驾驶常识

[038002]
chp: 03
type: tf
answer: R
text: 驾驶机动车行经图中人行横道，遇行人正在通过时，应当停车让行。
pic: marking zebra
basis: 道路交通安全法第四十七条

[038003]
chp: 03
type: choice
answer: C
text: 通过设有这个标志的铁路道口时，正确的做法是什么？
A: 加速冲过道口
B: 紧跟前车通过
C: 一停、二看、三通过
D: 换入高速挡通过
pic: sign warn symbol=railway-unguarded
basis: 安全驾驶常识
focus: yes

[038004]
chp: 03
type: choice
answer: B
text: 在设有这个标志的路段行驶，应当怎样？
A: 占用对向车道取直行驶
B: 减速慢行，不得超车
C: 加速通过
D: 空挡滑行
pic: sign warn symbol=winding
basis: 安全驾驶常识

[038005]
chp: 03
type: choice
answer: A
text: 在图中这种道路上超越前车，下列做法正确的是什么？
A: 确认对向无来车后，从前车左侧超越
B: 紧跟前车连续鸣喇叭
C: 对向来车较远时强行超越
D: 从前车右侧超越
pic: marking center-yellow-dashed
basis: 安全驾驶常识

[038006]
chp: 03
type: tf
answer: R
text: 在设有这个标志的路段与对向来车会车有困难时，有让路条件的一方应当让对方先行。
pic: sign warn symbol=narrow-both
basis: 安全驾驶常识

[038007]
chp: 03
type: choice
answer: C
text: 图中绿灯亮时向右转弯，遇行人正在通过路口，应当怎样？
A: 鸣喇叭催促行人
B: 从行人前方绕行
C: 停车让行人先行
D: 加速抢在行人前通过
pic: light green
basis: 道路交通安全法实施条例第三十八条

[038008]
chp: 03
type: choice
answer: D
text: 夜间通过信号灯像图中这样持续闪烁的路口，应当怎样？
A: 停车等待信号灯恢复正常
B: 按原速直接通过
C: 鸣喇叭后加速通过
D: 减速慢行，注意瞭望，确认安全后通过
pic: light yellow-flash
basis: 道路交通安全法实施条例第四十二条

[038009]
chp: 03
type: choice
answer: D
text: 在设有这个标志的路段遇雨雪天气，应当怎样驾驶？
A: 空挡滑行通过
B: 加速通过易滑路段
C: 保持原速，随时紧急制动
D: 降低车速，平稳操作，避免急转向和紧急制动
pic: sign warn symbol=slippery
basis: 安全驾驶常识

[038010]
chp: 03
type: choice
answer: A
text: 行驶中看到车道内有图中的菱形标记，驾驶人应当怎样？
A: 减速慢行，准备在前方人行横道让行
B: 加速通过前方路口
C: 立即变更车道
D: 鸣喇叭提示行人让路
pic: marking crosswalk-ahead
basis: 安全驾驶常识
