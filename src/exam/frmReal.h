#pragma once
// The examination-terminal screen: the running mock exam of the exam window in
// the look of the terminal, with a grid of 100 answer cells. It holds nothing
// of the exam itself: it reads the exam window's clock, shows what the exam
// window pushes into it, and answers and moves through the exam window.
#include <QWidget>
#include <array>

#include "ExamLink.h"
#include "settings/KeyDispatch.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class PictureBox;
class frmMain;

class frmReal : public QWidget, public frmRealLink {
  Q_OBJECT
 public:
  explicit frmReal(frmMain* exam);

  QGroupBox* Frame1;
  PictureBox* Picture3;
  QGroupBox* Frame4;
  PictureBox* Picture1;
  PictureBox* Picture2;
  QTextEdit* rtbContent;
  QLineEdit* txtAnswer;
  PictureBox* picQues;
  QGroupBox* Frame3;
  QLineEdit* txtTime;
  QGroupBox* Frame2;
  QLabel* Label1;
  QLineEdit* txtRatio;
  QCheckBox* chkAuto;
  QPushButton* cmdNormalUI;
  QPushButton* cmdViewKey;
  QPushButton* cmdCommit;
  QGroupBox* frameStat;
  std::array<PictureBox*, 100> picAnswer{};
  std::array<QLabel*, 100> labelAnswer{};
  QTimer* Timer1;

  // The question shown, 1-based; kept equal to the exam window's by its mirror.
  short CurQues = 0;

  // Cell colours: answered or not, with no current cell.
  void drawAnsweredColor();
  // Cell colours with cell k as the current one.
  void drawPicAnswerColor(short k);
  // The colour a cell shows now.
  QColor CellColor(int i) const;

  void cmdNormalUI_Click();
  void cmdCommit_Click();
  void cmdViewKey_Click();
  void picAnswer_Click(int index);
  // One tick of the clock display; Timer1 calls it every second.
  void Timer1_Timer();

  // What the key dispatch of this screen works on: the exam window's answer
  // pictures and handlers, with this screen's own rules.
  ap::ShortcutWindow Shortcuts();

  // frmRealLink
  void SetAnswerLine(const QString& text) override;
  void SetUnanswered(const QString& count) override;
  void Mirror(const ExamMirror& shown) override;
  void SwitchIn() override;
  void CloseWithExam() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void BuildGrid();
  void SetUp();
  void SetCellColor(int i, const QColor& colour);
  void PhotoHover(QMouseEvent* event);

  frmMain* exam;
  bool shownBefore = false;
};
