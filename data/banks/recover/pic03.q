# 安全行车：结合图示情境的题目

[038001]
chp: 03
type: choice
answer: D
text: 在图中这种道路上超越前车，下列做法正确的是什么？
A: 紧跟前车连续鸣喇叭
B: 对向来车较远时强行超越
C: 从前车右侧超越
D: 确认对向无来车后，从前车左侧超越
pic: marking center-yellow-dashed
basis: 安全驾驶常识

[038002]
chp: 03
type: choice
answer: A
text: 图中绿灯亮时向右转弯，遇行人正在通过路口，应当怎样？
A: 停车让行人先行
B: 加速抢在行人前通过
C: 从行人前方绕行
D: 鸣喇叭催促行人
pic: light green
basis: 道路交通安全法实施条例第三十八条
