#include "frmSplash2.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "CommonMenu.h"
#include "HoverPointer.h"
#include "ShellFrame.h"
#include "app/AppState.h"
#include "app/PictureBox.h"
#include "app/PrepareWindow.h"
#include "app/Seams.h"
#include "app/Twips.h"
#include "app/WebLinks.h"

using namespace ap;

frmSplash2::frmSplash2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("frmSplash2");
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(Px(8040), Px(3345));

  Image1 = new PictureBox(this, PictureBox::Fit::Stretch);
  Image1->setObjectName("Image1");
  Image1->setGeometry(rect());
  Image1->SetPicture(ArtPicture("splash.png"));
  HoverPointer(Image1, Pointer::Hand);
  connect(Image1, &PictureBox::clicked, this, [] { seams::OpenUrl(web::HomePage); });

  // The picture carries the name; the version is written with the application font.
  auto* version = new QLabel(AppTitle, Image1);
  version->setObjectName("lblVersion");
  version->setAttribute(Qt::WA_TransparentForMouseEvents);
  version->setStyleSheet("color: rgba(255, 255, 255, 200); background: transparent;");
  version->setFont(QFont(AppFontName, 9));
  version->setGeometry(36, 190, 300, 20);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(5000);
  connect(Timer1, &QTimer::timeout, this, &frmSplash2::Timer1_Timer);
  Timer1->start();
  CentreOnScreen(this);
}

void frmSplash2::Timer1_Timer() {
  Timer1->stop();
  close();
}

namespace ap {

void ShowAbout() {
  // One About window at a time; asking again while it shows leaves its timer as it runs.
  static QPointer<frmSplash2> shown;
  if (shown && shown->isVisible()) {
    shown->raise();
    return;
  }
  shown = new frmSplash2;
  shown->show();
}

}  // namespace ap
