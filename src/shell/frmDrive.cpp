#include "frmDrive.h"

#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

#include "CommonMenu.h"
#include "HoverPointer.h"
#include "ShellFrame.h"
#include "app/Errors.h"
#include "app/PictureBox.h"
#include "app/PrepareWindow.h"
#include "app/Seams.h"
#include "app/Twips.h"
#include "app/WebLinks.h"

using namespace ap;

QString frmDrive::GameText() {
  return QStringLiteral(
      "《Pellorin 驾驶模拟》——在电脑上先把车开熟。\n"
      "\n"
      "理论考试过了，接下来就是上路。《Pellorin 驾驶模拟》把科目二\n"
      "和科目三搬进了电脑：倒车入库、侧方停车、坡道定点停车与起步、\n"
      "直角转弯和曲线行驶，按真实考场的尺寸布置；城市道路、乡村公\n"
      "路和夜间行驶，有红绿灯、行人、非机动车和会变道的车辆。\n"
      "\n"
      "· 考试模式按评判标准逐项扣分，压线、熄火、未打转向灯都会提示；\n"
      "· 练习模式可以随时暂停，从车顶俯视，看清车轮和边线的位置；\n"
      "· 支持键盘和方向盘，离合、油门、刹车和档位都能单独操作；\n"
      "· 雨天、雾天和夜间灯光考试，提前熟悉各种情况下的操作。\n"
      "\n"
      "点“下载驾驶游戏”到我们的网站免费下载。\n");
}

frmDrive::frmDrive(QWidget* parent) : QWidget(parent, Qt::Window | NoCloseBoxFlags) {
  setObjectName("frmDrive");
  setAttribute(Qt::WA_DeleteOnClose);
  menuBar = BuildCommonMenu(this, MenuOptions{});
  QWidget* client = BuildClient(this, 8550, 6525, menuBar);

  Picture1 = new PictureBox(client, PictureBox::Fit::Background);
  Picture1->setObjectName("Picture1");
  Picture1->setGeometry(client->rect());
  Picture1->SetPicture(ArtPicture("drive-bg.png"));

  Image1 = new PictureBox(Picture1, PictureBox::Fit::Stretch);
  Image1->setObjectName("Image1");
  Place(Image1, 360, 240, 3780, 1980);
  Image1->SetPicture(ArtPicture("drive-1.png"));
  Image2 = new PictureBox(Picture1, PictureBox::Fit::Stretch);
  Image2->setObjectName("Image2");
  Place(Image2, 4335, 240, 3780, 1980);
  Image2->SetPicture(ArtPicture("drive-2.png"));

  txtContent = new QTextEdit(Picture1);
  txtContent->setObjectName("txtContent");
  txtContent->setReadOnly(true);
  txtContent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtContent->setPlainText(GameText());
  Place(txtContent, 360, 2565, 7755, 1785);

  lblExit = MakeButton(Picture1, "lblExit", QStringLiteral("返回"), 2580, 4560, 1575, 495);
  cmdTips = MakeButton(client, "cmdTips", QStringLiteral("下载驾驶游戏"), 600, 4590, 1575, 495);
  for (QPushButton* button : {lblExit, cmdTips}) HoverPointer(button, Pointer::AppIcon);
  connect(lblExit, &QPushButton::clicked, this, [this] { ReturnToMainMenu(this); });
  connect(cmdTips, &QPushButton::clicked, this, [] {
    PlaySoundCue("clickerx.wav");
    seams::OpenUrl(web::GamePage);
  });

  PrepareWindow(this, StepCaption | StepFonts | StepSkin);
  CentreOnScreen(this);
}
