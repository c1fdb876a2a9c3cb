#include "frmKey.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "Spe.h"
#include "app/AppState.h"
#include "app/Errors.h"
#include "app/PrepareWindow.h"
#include "app/Seams.h"
#include "app/Twips.h"
#include "shell/HoverPointer.h"

using namespace ap;

QString frmKey::TipText() {
  return QStringLiteral(
      "本系统支持模拟真实考试的小键盘答题功能，您还可以自己定义快捷键，请进入软件首页的[系统设置]模块进行设置。\r\n"
      "\r\n"
      "您在答题时可选择[答完自动转到下一题]。\r\n"
      "\r\n"
      "系统具有剔除熟知题的功能，缩小您的复习范围。\r\n"
      "\r\n"
      "您在练习时，系统会自动帮您记录错题，您也可以选择手动记录错题。\r\n");
}

frmKey::frmKey(QWidget* parent) : QDialog(parent) {
  setObjectName("frmKey");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(InnerSize(5850, 4080));

  Frame1 = new QGroupBox(QStringLiteral("功能提示"), this);
  Frame1->setObjectName("Frame1");
  Place(Frame1, 270, 180, 5265, 2895);
  // Paragraphs with tight leading, so the four of them fit the frame.
  QString tip;
  for (const QString& paragraph : TipText().split("\r\n", Qt::SkipEmptyParts))
    tip += "<p style='margin:0 0 5px 0; line-height:115%'>" + paragraph.toHtmlEscaped() + "</p>";
  SkinLabel1 = new QLabel(tip, Frame1);
  SkinLabel1->setTextFormat(Qt::RichText);
  SkinLabel1->setObjectName("SkinLabel1");
  SkinLabel1->setWordWrap(true);
  SkinLabel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A little more of the frame than the design gave it: CJK faces here have
  // taller lines than the one the frame was laid out for.
  Place(SkinLabel1, 240, 270, 4830, 2580);
  Frame1->setEnabled(false);
  Frame1->setStyleSheet("QLabel:disabled { color: #1f2d3d; }");

  chkShow = new QCheckBox(QStringLiteral("我知道了,以后不再显示"), this);
  chkShow->setObjectName("chkShow");
  Place(chkShow, 690, 3360, 2565, 345);
  cmdOk = new QPushButton(QStringLiteral("确定"), this);
  cmdOk->setObjectName("cmdOk");
  Place(cmdOk, 3720, 3360, 975, 375);
  HoverPointer(cmdOk, Pointer::AppIcon);
  HoverPointer(chkShow, Pointer::Hand);

  PrepareWindow(this, AllSteps);
  QFont tipFont = SkinLabel1->font();
  tipFont.setPointSizeF(AppFontSize - 1);
  SkinLabel1->setFont(tipFont);
  connect(chkShow, &QCheckBox::clicked, this, [this] {
    try {
      theSpe().setNeverKey(chkShow->isChecked());
    } catch (const AppError& e) {
      ReportError(e.description());
    }
  });
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    PlaySoundCue("clickerx.wav");
    close();
  });
}

void frmKey::ShowUnlessNeverKey(QWidget* parent) {
  if (theSpe().isNeverKey()) return;
  seams::ShowModal(new frmKey(parent));
}
