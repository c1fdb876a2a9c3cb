# 第七章 发生交通事故后的自救、急救等基本知识，以及常见危险化学品等处置方面的知识（摩托车）

[070001]
chp: 07
type: choice
answer: C
text: 摩托车事故中，伤员意识不清，怀疑颈椎受伤，对其佩戴的安全头盔应当怎样处理？
A: 立即用力拔下头盔
B: 摇晃伤员头部后再摘下头盔
C: 不要贸然摘除，除非妨碍呼吸急救，并尽量由专业人员处置
D: 让伤员自己摘下头盔
basis: 急救常识
focus: yes

[070002]
chp: 07
type: tf
answer: W
text: 摩托车事故发生后，应当立即用力摘下伤员的头盔，让其透气。
basis: 急救常识
focus: yes

[070003]
chp: 07
type: choice
answer: A
text: 发现交通事故伤员呼吸、心跳已经停止，应当怎样做？
A: 立即进行心肺复苏，同时拨打120急救电话
B: 等待交通警察到达后再处理
C: 给伤员喂水
D: 用力摇晃伤员使其清醒
basis: 急救常识

[070004]
chp: 07
type: tf
answer: R
text: 对成人进行心肺复苏时，胸外按压的频率为每分钟100至120次。
basis: 急救常识

[070005]
chp: 07
type: choice
answer: B
text: 对成人进行胸外按压，按压深度一般为多少？
A: 1至2厘米
B: 5至6厘米
C: 8至10厘米
D: 越深越好
basis: 急救常识
topics: 距离题

[070006]
chp: 07
type: tf
answer: W
text: 单人对成人进行心肺复苏时，胸外按压与人工呼吸的比例为15∶2。
basis: 急救常识

[070007]
chp: 07
type: choice
answer: D
text: 对成人进行胸外按压时，按压部位在哪里？
A: 腹部正中
B: 左侧肋骨
C: 颈部
D: 胸骨下半部（两乳头连线中点）
basis: 急救常识

[070008]
chp: 07
type: tf
answer: W
text: 对失去意识的伤员，应当立即给其喂水。
basis: 急救常识

[070009]
chp: 07
type: choice
answer: C
text: 伤员昏迷，但有呼吸和脉搏，且没有脊柱受伤迹象时，应当怎样放置？
A: 仰卧，头部垫高枕头
B: 俯卧，面部朝下
C: 侧卧（复苏体位），保持呼吸道通畅
D: 扶起坐直
basis: 急救常识

[070010]
chp: 07
type: tf
answer: R
text: 救助昏迷伤员时，应当清除其口鼻中的异物，保持呼吸道通畅。
basis: 急救常识

[070011]
chp: 07
type: choice
answer: A
text: 伤员四肢动脉出血，血色鲜红、呈喷射状，应当怎样处理？
A: 立即采取加压止血，必要时使用止血带，并尽快送医
B: 等待出血自行停止
C: 用清水反复冲洗伤口
D: 让伤员站起来走动
basis: 急救常识

[070012]
chp: 07
type: tf
answer: R
text: 使用止血带止血时，应当标明扎止血带的时间。
basis: 急救常识
topics: 时间题

[070013]
chp: 07
type: choice
answer: B
text: 伤口出血不太严重时，最常用的止血方法是什么？
A: 用止血带扎紧
B: 用干净的纱布或者布料直接压迫伤口
C: 在伤口上涂抹泥土
D: 用嘴吸伤口
basis: 急救常识

[070014]
chp: 07
type: tf
answer: W
text: 现场没有止血带时，可以用细铁丝或者细绳扎紧代替。
basis: 急救常识

[070015]
chp: 07
type: choice
answer: D
text: 发现伤员四肢骨折时，现场应当怎样处置？
A: 用力拉直骨折部位
B: 让伤员活动伤肢检查伤情
C: 按摩骨折部位
D: 用夹板等物品固定骨折部位，不要随意复位
basis: 急救常识

[070016]
chp: 07
type: tf
answer: R
text: 用夹板固定骨折的四肢时，应当露出手指或者脚趾，以便观察血液循环。
basis: 急救常识

[070017]
chp: 07
type: choice
answer: C
text: 怀疑伤员脊柱受伤时，应当怎样搬运？
A: 一人背起伤员
B: 两人分别抬头和抬脚
C: 多人平托，保持头、颈、躯干成一条直线，放在硬板担架上
D: 让伤员自己走到车上
basis: 急救常识

[070018]
chp: 07
type: tf
answer: R
text: 脊柱受伤的伤员，不能采用一人背、抱的方式搬运。
basis: 急救常识

[070019]
chp: 07
type: choice
answer: A
text: 腿部被摩托车排气管烫伤，应当首先怎样处理？
A: 用清洁的冷水冲洗降温
B: 涂抹牙膏或者酱油
C: 立即挑破水疱
D: 用热水敷
basis: 急救常识

[070020]
chp: 07
type: tf
answer: W
text: 烧烫伤后起的水疱，应当立即挑破。
basis: 急救常识

[070021]
chp: 07
type: choice
answer: B
text: 烧伤伤员的衣服与皮肤粘连时，应当怎样处理？
A: 用力撕下衣服
B: 不要强行撕脱，剪开粘连处周围的衣物
C: 用热水浸泡后撕下
D: 涂上油脂后撕下
basis: 急救常识

[070022]
chp: 07
type: tf
answer: R
text: 对有开放性伤口的伤员，应当用干净的敷料覆盖伤口，防止感染。
basis: 急救常识

[070023]
chp: 07
type: choice
answer: D
text: 伤员腹部受伤、内脏脱出时，应当怎样处理？
A: 立即将内脏塞回腹腔
B: 用水冲洗内脏
C: 不做任何处理
D: 不要将内脏送回腹腔，用干净的碗或敷料覆盖保护后再包扎
basis: 急救常识

[070024]
chp: 07
type: tf
answer: W
text: 伤员胸部有异物刺入时，应当立即将异物拔出。
basis: 急救常识
focus: yes

[070025]
chp: 07
type: choice
answer: C
text: 发生交通事故有人受伤，需要医疗急救时应当拨打哪个电话？
A: 110
B: 119
C: 120
D: 114
basis: 急救常识

[070026]
chp: 07
type: tf
answer: R
text: 发生交通事故后，可以拨打122交通事故报警电话报警。
basis: 急救常识

[070027]
chp: 07
type: choice
answer: A
text: 摩托车事故引发火灾时，应当拨打哪个电话报警？
A: 119
B: 120
C: 122
D: 12345
basis: 急救常识

[070028]
chp: 07
type: tf
answer: R
text: 报警时，应当讲清事故发生的地点、伤亡人数和伤情等情况。
basis: 急救常识

[070029]
chp: 07
type: choice
answer: B
text: 在交通事故现场救助伤员，首先应当做什么？
A: 拍照发布到网上
B: 确保现场安全，设置警示，防止发生二次事故
C: 寻找肇事者理论
D: 清理路面散落物
basis: 急救常识

[070030]
chp: 07
type: tf
answer: W
text: 在高速公路上发生事故后，伤员和救助人员可以留在行车道上等待救援。
basis: 道路交通安全法第六十八条

[070031]
chp: 07
type: choice
answer: D
text: 事故现场有多名伤员时，救助应当遵循什么原则？
A: 先救离自己近的
B: 先救轻伤员
C: 先救熟人
D: 先救命后治伤，先重伤后轻伤
basis: 急救常识

[070032]
chp: 07
type: tf
answer: R
text: 救助伤员时，施救人员应当注意自身安全，可以戴手套避免直接接触伤员的血液。
basis: 急救常识

[070033]
chp: 07
type: choice
answer: C
text: 摩托车事故后，伤员的腿被摩托车压住，应当怎样救助？
A: 抓住伤员双手用力拖出
B: 等伤员自己挣脱
C: 先使发动机熄火，多人合力抬起摩托车，再移出伤员
D: 启动摩托车把车开走
basis: 急救常识

[070034]
chp: 07
type: tf
answer: W
text: 意识清醒但自述颈部疼痛的伤员，应当让其马上站起来走动，检查有无受伤。
basis: 急救常识

[070035]
chp: 07
type: choice
answer: A
text: 伤员面色苍白、四肢冰凉、脉搏快而弱，可能出现休克时，应当怎样处理？
A: 让伤员平卧，注意保暖，尽快送医
B: 让伤员站立走动
C: 给伤员喝酒取暖
D: 用冷水泼醒伤员
basis: 急救常识

[070036]
chp: 07
type: tf
answer: W
text: 包扎伤口时扎得越紧越好，可以更好地止血。
basis: 急救常识

[070037]
chp: 07
type: choice
answer: B
text: 驾驶摩托车途经危险化学品运输车辆的事故现场，应当怎样做？
A: 停车靠近围观
B: 迅速远离现场，并报警
C: 帮助搬运泄漏的货物
D: 在现场吸烟等候
basis: 危险化学品事故处置常识

[070038]
chp: 07
type: tf
answer: W
text: 发现危险化学品运输车辆泄漏时，应当靠近察看，以便了解情况。
basis: 危险化学品事故处置常识

[070039]
chp: 07
type: choice
answer: D
text: 遇到危险化学品泄漏事故，人员应当向哪个方向撤离？
A: 下风方向
B: 泄漏物流动的方向
C: 低洼地带
D: 上风方向
basis: 危险化学品事故处置常识
focus: yes

[070040]
chp: 07
type: tf
answer: R
text: 运输危险化学品的车辆应当悬挂或者喷涂符合国家标准要求的警示标志。
basis: 危险化学品安全管理条例

[070041]
chp: 07
type: choice
answer: C
text: 汽油属于哪一类危险化学品？
A: 腐蚀性物质
B: 放射性物质
C: 易燃液体
D: 毒性气体
basis: 危险化学品事故处置常识

[070042]
chp: 07
type: tf
answer: R
text: 驾驶摩托车时，不应携带装有汽油的塑料桶等易燃物品。
basis: 安全驾驶常识

[070043]
chp: 07
type: choice
answer: A
text: 在危险化学品泄漏事故现场附近，下列做法中正确的是什么？
A: 不吸烟，不使用明火，不使用手机等可能产生火花的物品，尽快离开
B: 点火照明观察
C: 发动摩托车在现场来回骑行
D: 用打火机检查泄漏点
basis: 危险化学品事故处置常识

[070044]
chp: 07
type: tf
answer: R
text: 化学品溅入眼睛时，应当立即用大量流动清水冲洗，并尽快就医。
basis: 急救常识

[070045]
chp: 07
type: choice
answer: B
text: 有毒气体泄漏现场有人中毒，在确保自身安全的前提下，应当怎样救助？
A: 让中毒者留在原地休息
B: 迅速将中毒者转移到空气新鲜处
C: 给中毒者喂水
D: 在现场进行人工呼吸
basis: 危险化学品事故处置常识

[070046]
chp: 07
type: tf
answer: R
text: 发生交通事故后，即使伤员自觉伤势不重，也应当留意其情况，必要时送医院检查，因为有些内伤当时症状不明显。
basis: 急救常识

[070047]
chp: 07
type: choice
answer: D
text: 伤员头部受伤后，耳朵或者鼻子流出血性液体，应当怎样处理？
A: 用棉花紧紧堵住耳道和鼻孔
B: 用水冲洗耳道
C: 让伤员用力擤鼻子
D: 不要堵塞，保持伤员安静，尽快送医
basis: 急救常识

[070048]
chp: 07
type: tf
answer: R
text: 搬运伤员前，应当先对伤口进行止血、包扎和固定。
basis: 急救常识

[070049]
chp: 07
type: choice
answer: C
text: 使用止血带给四肢止血时，止血带应当扎在什么位置？
A: 伤口的远心端
B: 伤口正中
C: 伤口的近心端（靠近伤口的上方）
D: 手指或者脚趾上
basis: 急救常识
