# 安全行车：结合图示情境的题目

[038001]
chp: 03
type: choice
answer: D
text: 驾驶机动车行经设有这个标志的路段，应当怎样做？
A: 保持原速通过
B: 鸣喇叭催促儿童让路
C: 加速尽快通过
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
answer: D
text: 通过设有这个标志的铁路道口时，正确的做法是什么？
A: 紧跟前车通过
B: 加速冲过道口
C: 换入高速挡通过
D: 一停、二看、三通过
pic: sign warn symbol=railway-unguarded
basis: 安全驾驶常识
focus: yes
