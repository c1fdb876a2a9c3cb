#include "frmReal.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include "NumberText.h"
#include "app/AppState.h"
#include "app/Errors.h"
#include "app/Modes.h"
#include "app/PictureBox.h"
#include "app/PrepareWindow.h"
#include "app/Twips.h"
#include "frmMain.h"
#include "layout/Module1.h"
#include "shell/HoverPointer.h"
#include "shell/ShellFrame.h"

using namespace ap;

namespace {

const QColor NotAnswered(255, 255, 255);
const QColor Answered(255, 224, 192);
const QColor Current(255, 192, 192);

constexpr int GridColumns = 20;
constexpr int CellCount = 100;
// Questions 1 to 40 of a paper are true/false: the letters A to D never answer them.
constexpr short LastTrueFalse = 40;

// An answer cell: its colour with a thin frame, as the terminal draws its grid.
class GridCell : public PictureBox {
 public:
  using PictureBox::PictureBox;

 protected:
  void paintEvent(QPaintEvent* event) override {
    PictureBox::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

QString TwoDigits(int value) { return QString("%1").arg(value, 2, 10, QLatin1Char('0')); }

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& title) {
  return Named(new QGroupBox(title, parent), name);
}

QLineEdit* ReadOnlyBox(QWidget* parent, const char* name, bool centred) {
  auto* box = Named(new QLineEdit(parent), name);
  box->setReadOnly(true);
  box->setFrame(false);
  box->setStyleSheet("QLineEdit { border: none; background: transparent; }");
  if (centred) box->setAlignment(Qt::AlignCenter);
  return box;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* button = Named(new QPushButton(caption, parent), name);
  button->setAutoDefault(false);
  HoverPointer(button, Pointer::Hand);
  return button;
}

PictureBox* Picture(QWidget* parent, const char* name, const QString& art) {
  auto* box = Named(new PictureBox(parent, PictureBox::Fit::Stretch), name);
  box->SetPicture(ArtPicture(art));
  return box;
}

}  // namespace

frmReal::frmReal(frmMain* exam) : QWidget(exam, Qt::Window), exam(exam) {
  setObjectName("frmReal");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(InnerSize(12810, 9420));
  SetBackground(this, Qt::white);

  BuildControls();
  BuildGrid();
  SetUp();

  InstallKeyPreview(this, [this](int code) { DispatchShortcutKey(code, Shortcuts()); });
  connect(Timer1, &QTimer::timeout, this, &frmReal::Timer1_Timer);
  Timer1->start();
}

void frmReal::BuildControls() {
  Frame1 = Frame(this, "Frame1", QStringLiteral("考场信息"));
  Place(Frame1, 210, 150, 2445, 1545);
  Picture3 = Picture(Frame1, "Picture3", "real-room.png");
  Place(Picture3, 600, 600, 1335, 495);

  Frame4 = Frame(this, "Frame4", QStringLiteral("考生信息"));
  Place(Frame4, 180, 1800, 2445, 3405);
  Picture1 = Picture(Frame4, "Picture1", "real-photo.png");
  Place(Picture1, 720, 240, 1095, 1455);
  SetBackground(Picture1, palette().color(QPalette::Window));
  HoverPointer(Picture1, Pointer::Hand);
  connect(Picture1, &PictureBox::mouseMoved, this, &frmReal::PhotoHover);
  Picture2 = Picture(Frame4, "Picture2", "real-details.png");
  Place(Picture2, 120, 1920, 2295, 1335);

  rtbContent = Named(new QTextEdit(this), "rtbContent");
  rtbContent->setReadOnly(true);
  rtbContent->setAcceptRichText(false);
  Place(rtbContent, 2760, 330, 9825, 4875);
  txtAnswer = ReadOnlyBox(this, "txtAnswer", false);
  txtAnswer->setText(QStringLiteral("您的答案："));
  Place(txtAnswer, 2880, 4170, 2145, 495);
  picQues = Named(new PictureBox(this), "picQues");
  Place(picQues, 8280, 2640, 3855, 1875);

  Frame3 = Frame(this, "Frame3", QStringLiteral("剩余时间"));
  Place(Frame3, 210, 5280, 2445, 765);
  txtTime = ReadOnlyBox(Frame3, "txtTime", true);
  Place(txtTime, 360, 315, 1695, 345);

  Frame2 = Frame(this, "Frame2", QStringLiteral("提示信息"));
  Place(Frame2, 2760, 5280, 2235, 765);
  Label1 = Named(new QLabel(QStringLiteral("未答题数："), Frame2), "Label1");
  Place(Label1, 120, 360, 1095, 375);
  txtRatio = ReadOnlyBox(Frame2, "txtRatio", true);
  Place(txtRatio, 1200, 360, 825, 375);

  chkAuto = Named(new QCheckBox(QStringLiteral("答完本题自动跳转到下题"), this), "chkAuto");
  Place(chkAuto, 5160, 5520, 2475, 435);
  chkAuto->setChecked(true);
  chkAuto->hide();
  HoverPointer(chkAuto, Pointer::Hand);

  cmdNormalUI = Button(this, "cmdNormalUI", QStringLiteral("返回普通界面"));
  Place(cmdNormalUI, 7680, 5400, 1515, 495);
  cmdViewKey = Button(this, "cmdViewKey", QStringLiteral("设置键盘快捷键"));
  Place(cmdViewKey, 9360, 5400, 1515, 495);
  cmdCommit = Button(this, "cmdCommit", QStringLiteral("交卷"));
  Place(cmdCommit, 11100, 5400, 1515, 495);
  connect(cmdNormalUI, &QPushButton::clicked, this, &frmReal::cmdNormalUI_Click);
  connect(cmdViewKey, &QPushButton::clicked, this, &frmReal::cmdViewKey_Click);
  connect(cmdCommit, &QPushButton::clicked, this, &frmReal::cmdCommit_Click);

  frameStat = Frame(this, "frameStat", QStringLiteral("答题状态信息"));
  Place(frameStat, 210, 6120, 12405, 3015);

  Timer1 = Named(new QTimer(this), "Timer1");
  Timer1->setInterval(1000);
}

// Cell i sits in row i div 20 and column i mod 20; its label shows the question number.
void frmReal::BuildGrid() {
  for (int i = 0; i < CellCount; ++i) {
    const int row = i / GridColumns;
    const int column = i % GridColumns;
    auto* cell = Named<PictureBox>(new GridCell(frameStat), "picAnswer");
    SetControlIndex(cell, i);
    Place(cell, 180 + 600 * column, 300 + 510 * row, 615, 525);
    HoverPointer(cell, Pointer::Hand);
    connect(cell, &PictureBox::clicked, this, [this, i] { picAnswer_Click(i); });
    picAnswer[i] = cell;

    auto* label = Named(new QLabel(cell), "labelAnswer");
    SetControlIndex(label, i);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // A click on the number is a click on its cell.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    Place(label, 120, 95, i == CellCount - 1 ? 435 : 315, 375);
    labelAnswer[i] = label;
  }
}

void frmReal::SetUp() {
  setWindowTitle(AppTitle + QStringLiteral("- 模拟真实考试环境"));
  setWindowIcon(AppIcon());
  try {
    PrepareWindow(this, StepFonts, {txtTime});
    FitFontToWidth(cmdViewKey, cmdViewKey->text());
    QFont content(QStringLiteral("宋体"), 16);
    content.setBold(true);
    rtbContent->setFont(content);
    QFont answer(QStringLiteral("宋体"), 12);
    answer.setBold(true);
    txtAnswer->setFont(answer);
    QFont time(QStringLiteral("宋体"), 12);
    txtTime->setFont(time);
    for (int i = 0; i < CellCount; ++i) {
      QFont number = labelAnswer[i]->font();
      number.setPointSize(12);
      number.setBold(true);
      labelAnswer[i]->setFont(number);
      labelAnswer[i]->setText(PlainNumber(i + 1));
      SetCellColor(i, NotAnswered);
    }
  } catch (...) {
    // The screen works in the toolkit's fonts as well.
  }
}

// ---------------------------------------------------------------- the grid

void frmReal::SetCellColor(int i, const QColor& colour) {
  if (CellColor(i) == colour && picAnswer[i]->autoFillBackground()) return;
  SetBackground(picAnswer[i], colour);
}

QColor frmReal::CellColor(int i) const { return picAnswer[i]->palette().color(QPalette::Window); }

void frmReal::drawAnsweredColor() {
  for (int i = 0; i < CellCount; ++i) SetCellColor(i, AnswerSheet[i + 1].isEmpty() ? NotAnswered : Answered);
}

void frmReal::drawPicAnswerColor(short k) {
  for (int i = 0; i < CellCount; ++i) {
    if (i == k)
      SetCellColor(i, Current);
    else
      SetCellColor(i, AnswerSheet[i + 1].isEmpty() ? NotAnswered : Answered);
  }
}

// A cell beyond a shorter paper has no question: the click changes nothing.
void frmReal::picAnswer_Click(int index) {
  if (index + 1 > exam->PaperCount()) return;
  drawPicAnswerColor(static_cast<short>(index));
  exam->selQues(index + 1);
}

// ---------------------------------------------------------------- what the exam window pushes

void frmReal::SetAnswerLine(const QString& text) { txtAnswer->setText(text); }

void frmReal::SetUnanswered(const QString& count) { txtRatio->setText(count); }

void frmReal::Mirror(const ExamMirror& shown) {
  txtAnswer->setText(shown.answerLine);
  rtbContent->setPlainText(shown.content);
  picQues->SetPicture(shown.picture);
  txtRatio->setText(shown.unanswered);
  CurQues = shown.curQues;
}

void frmReal::SwitchIn() {
  if (!shownBefore) {
    shownBefore = true;
    if (QScreen* screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - rect().center());
  }
  show();
  activateWindow();
  drawPicAnswerColor(static_cast<short>(CurQues - 1));
}

void frmReal::CloseWithExam() {
  Timer1->stop();
  close();
}

// ---------------------------------------------------------------- buttons and clock

void frmReal::cmdNormalUI_Click() {
  PlaySoundCue("clickerx.wav");
  hide();
  exam->show();
}

void frmReal::cmdCommit_Click() {
  PlaySoundCue("clickerx.wav");
  exam->show();
  hide();
  exam->cmdEndTest_Click();
}

void frmReal::cmdViewKey_Click() {
  PlaySoundCue("clickerx.wav");
  ShowSettings(this);
}

// Reads the exam window's clock; the countdown itself belongs to the exam window.
void frmReal::Timer1_Timer() {
  try {
    const short minutes = exam->Minu;
    const short seconds = exam->Second;
    if (minutes == 0 && seconds == 0) {
      // The exam window's next tick is the time-out; its result shows there.
      hide();
      exam->show();
      return;
    }
    txtTime->setText(TwoDigits(minutes) + QStringLiteral("：") + TwoDigits(seconds));
  } catch (const AppError& error) {
    ReportError(error.description());
  } catch (const std::exception&) {
    ReportError(UnknownErrorText());
  }
}

// ---------------------------------------------------------------- keys, pointer, size

ShortcutWindow frmReal::Shortcuts() {
  ShortcutWindow keys = ShortcutsOf(exam);
  keys.questionTest = false;
  keys.needsVisible = false;
  keys.choiceRowsOpen = [this] { return CurQues > LastTrueFalse; };
  keys.afterAnswer = [this] {
    drawAnsweredColor();
    if (chkAuto->checkState() == Qt::Checked) {
      drawPicAnswerColor(static_cast<short>(CurQues - 1));
      exam->selQues(CurQues);
    }
  };
  keys.afterMove = [this] { drawPicAnswerColor(static_cast<short>(CurQues - 1)); };
  return keys;
}

void frmReal::PhotoHover(QMouseEvent* event) {
  if (Picture1->rect().contains(event->position().toPoint())) {
    SetBackground(Picture1, palette().color(QPalette::Highlight));
    if (QWidget::mouseGrabber() != Picture1) Picture1->grabMouse();
  } else {
    SetBackground(Picture1, palette().color(QPalette::Window));
    if (QWidget::mouseGrabber() == Picture1) Picture1->releaseMouse();
  }
}

void frmReal::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  try {
    ResizeAll(this);
  } catch (...) {
    // Scaling is a comfort; the screen works at its own size without it.
  }
}
