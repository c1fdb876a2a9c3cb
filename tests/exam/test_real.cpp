// The examination-terminal screen over a running mock exam: its set-up and
// grid, switching in and out, cell clicks, the clock display, hand-in from it,
// the key dispatch that answers through the exam window, and its settings button.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "TestSupport.h"
#include "app/AppState.h"
#include "app/PictureBox.h"
#include "app/Twips.h"
#include "bank/Database.h"
#include "exam/frmMain.h"
#include "exam/frmReal.h"
#include "settings/KeyBindings.h"
#include "settings/frmSysSettings.h"
#include "shell/frmFirst.h"

using namespace ap;

namespace {

const QColor White(255, 255, 255);
const QColor Orange(255, 224, 192);
const QColor Red(255, 192, 192);

// A running exam over a fresh copy of the fixture bank, switched to the terminal screen.
struct Terminal {
  TestApp app;
  QPointer<frmMain> exam;
  explicit Terminal(const std::function<void()>& beforeDraw = {}) {
    if (beforeDraw) beforeDraw();
    exam = new frmMain;
    exam->show();
    exam->cmdStartTest();
  }
  ~Terminal() {
    delete exam;
    DeleteWindows<frmFirst>();  // main menus left by leaving the exam
  }
  frmReal* real() { return exam ? exam->findChild<frmReal*>() : nullptr; }
  frmReal* switchIn() {
    QTest::mouseClick(exam->cmdSwitch, Qt::LeftButton);
    return real();
  }
  const Question& q(int n) { return exam->PaperQuestions().Item(n); }
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(real()->windowHandle(), key, modifiers);
  }
};

// The colour of every cell, as a string of '.', 'o' and '*' (white, answered, current).
QString gridPicture(frmReal* r) {
  QString cells;
  for (int i = 0; i < 100; ++i) {
    const QColor c = r->CellColor(i);
    cells += c == White ? '.' : c == Orange ? 'o' : c == Red ? '*' : '?';
  }
  return cells;
}

QString expectedGrid(int current) {
  QString cells;
  for (int i = 0; i < 100; ++i)
    cells += i == current ? '*' : AnswerSheet[i + 1].isEmpty() ? '.' : 'o';
  return cells;
}

int gradeRows() { return TestApp::Scalar(UserDb(), "select count(*) from grade").toInt(); }

}  // namespace

class RealTest : public QObject {
  Q_OBJECT
 private slots:
  void setUpBuildsTheScreenAndItsGrid() {
    Terminal t;
    frmReal* r = t.switchIn();
    QVERIFY(r);
    QCOMPARE(r->windowTitle(), QString("Pellorin2011.2- 模拟真实考试环境"));
    QVERIFY(!(r->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(r->size(), InnerSize(12810, 9420));
    QCOMPARE(r->findChildren<PictureBox*>("picAnswer").size(), 100);
    QCOMPARE(r->picAnswer[0]->geometry(), QRect(12, 20, 41, 35));
    QCOMPARE(r->picAnswer[21]->geometry(), QRect(12 + 40, 20 + 34, 41, 35));
    QCOMPARE(r->picAnswer[99]->geometry(), QRect(772, 156, 41, 35));
    QCOMPARE(r->labelAnswer[0]->geometry(), QRect(8, 6, 21, 25));
    QCOMPARE(r->labelAnswer[99]->geometry(), QRect(8, 6, 29, 25));
    QCOMPARE(r->labelAnswer[99]->parentWidget(), r->picAnswer[99]);
    for (int i = 0; i < 100; ++i) QCOMPARE(r->labelAnswer[i]->text(), QString::number(i + 1));
    QVERIFY(r->labelAnswer[7]->font().bold());
    QCOMPARE(r->labelAnswer[7]->font().pointSize(), 12);
    QCOMPARE(r->rtbContent->font().pointSize(), 16);
    QVERIFY(r->rtbContent->font().bold() && r->rtbContent->isReadOnly());
    QCOMPARE(r->txtAnswer->font().pointSize(), 12);
    QVERIFY(r->chkAuto->isHidden() && r->chkAuto->isChecked());
    QCOMPARE(r->cmdCommit->text(), QString("交卷"));
    QCOMPARE(r->Label1->text(), QString("未答题数："));
    QCOMPARE(r->Timer1->interval(), 1000);
    QVERIFY(r->Timer1->isActive());
  }

  void switchingInShowsTheCurrentQuestion() {
    Terminal t;
    for (int n : {1, 2, 3, 50}) {
      t.exam->selQues(n);
      t.exam->picRight_Click();
      if (n == 50) t.exam->picC_Click();
    }
    t.exam->selQues(37);
    frmReal* r = t.switchIn();
    QVERIFY(r->isVisible());
    QVERIFY(!t.exam->isVisible());
    QCOMPARE(int(r->CurQues), 37);
    QCOMPARE(gridPicture(r), expectedGrid(36));
    QCOMPARE(gridPicture(r).count('o'), 5);  // 1, 2, 3, 50 and 51 (C moved on to it)
    QCOMPARE(r->txtRatio->text(), QString::number(t.exam->PaperCount() - 5));
    QCOMPARE(r->rtbContent->toPlainText(), t.q(37).Content);
    QCOMPARE(r->txtAnswer->text(), t.exam->txtAnswer->text());
  }

  void cellClickJumpsBothWindows() {
    Terminal t;
    frmReal* r = t.switchIn();
    QTest::mouseClick(r->labelAnswer[4], Qt::LeftButton);  // the number passes the click to its cell
    QCOMPARE(int(t.exam->CurQues), 5);
    QCOMPARE(int(r->CurQues), 5);
    QCOMPARE(t.exam->rtbContent->toPlainText(), t.q(5).Content);
    QCOMPARE(r->rtbContent->toPlainText(), t.q(5).Content);
    QCOMPARE(gridPicture(r), expectedGrid(4));
    QTest::mouseClick(r->picAnswer[99], Qt::LeftButton);
    QCOMPARE(int(t.exam->CurQues), 100);
    QCOMPARE(gridPicture(r), expectedGrid(99));
  }

  void cellsBeyondAShorterPaperDoNothing() {
    // Too few choice questions for the class: the paper is its 40 true/false questions.
    Terminal t([] { QuestionBankDb().Exec("delete from question where QuesType = 0 and rowid % 2 = 0"); });
    QCOMPARE(t.exam->PaperCount(), 40);
    seams::Test().boxes.clear();
    frmReal* r = t.switchIn();
    t.exam->selQues(12);
    r->picAnswer_Click(11);
    r->picAnswer_Click(59);
    QCOMPARE(int(t.exam->CurQues), 12);
    QCOMPARE(gridPicture(r), expectedGrid(11));
    QVERIFY(seams::Test().boxes.isEmpty());
  }

  void clockDisplayReadsTheExamClock_data() {
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("shown");
    QTest::newRow("10:00") << 10 << 0 << "10：00";
    QTest::newRow("9:05") << 9 << 5 << "09：05";
    QTest::newRow("0:10") << 0 << 10 << "00：10";
    QTest::newRow("44:59") << 44 << 59 << "44：59";
  }
  void clockDisplayReadsTheExamClock() {
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(QString, shown);
    Terminal t;
    frmReal* r = t.switchIn();
    t.exam->Minu = short(minutes);
    t.exam->Second = short(seconds);
    r->Timer1_Timer();
    QCOMPARE(r->txtTime->text(), shown);
    QCOMPARE(int(t.exam->Minu), minutes);
    QCOMPARE(int(t.exam->Second), seconds);
  }

  void countdownKeepsItsPaceWithTheScreen() {
    Terminal t;
    frmReal* r = t.switchIn();
    t.exam->Minu = 10;
    t.exam->Second = 0;
    for (int tick = 0; tick < 60; ++tick) {
      r->Timer1_Timer();
      t.exam->Timer1_Timer();
    }
    QCOMPARE(int(t.exam->Minu), 9);
    QCOMPARE(int(t.exam->Second), 0);
    r->Timer1_Timer();
    QCOMPARE(r->txtTime->text(), QString("09：00"));
  }

  void atZeroTheScreenGivesWayToTheExamWindow() {
    Terminal t;
    frmReal* r = t.switchIn();
    const int before = gradeRows();
    t.exam->Minu = 0;
    t.exam->Second = 0;
    r->Timer1_Timer();
    QVERIFY(!r->isVisible());
    QVERIFY(t.exam->isVisible());
    seams::Test().boxes.clear();
    t.exam->Timer1_Timer();  // a second later: the time-out hands in without asking
    QVERIFY(t.exam->IsEnded());
    QCOMPARE(gradeRows(), before + 1);
    QCOMPARE(seams::Test().boxes.size(), 1);
    QVERIFY(seams::Test().boxes[0].text.startsWith("您的成绩为"));
    QVERIFY(!t.exam->cmdSwitch->isEnabled());
  }

  void backToTheNormalScreen() {
    Terminal t;
    frmReal* r = t.switchIn();
    QTest::mouseClick(r->cmdNormalUI, Qt::LeftButton);
    QVERIFY(!r->isVisible());
    QVERIFY(t.exam->isVisible());
    // A move made meanwhile in the exam window shows at the next switch.
    t.exam->selQues(8);
    QCOMPARE(t.switchIn(), r);
    QCOMPARE(gridPicture(r), expectedGrid(7));
  }

  void handInFromTheScreen_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("declined") << int(QMessageBox::No);
    QTest::newRow("confirmed") << int(QMessageBox::Yes);
  }
  void handInFromTheScreen() {
    QFETCH(int, answer);
    Terminal t;
    frmReal* r = t.switchIn();
    const int before = gradeRows();
    seams::Test().boxes.clear();
    seams::Test().answers.enqueue(QMessageBox::StandardButton(answer));
    QTest::mouseClick(r->cmdCommit, Qt::LeftButton);
    QCOMPARE(seams::Test().boxes.value(0).text, QString("您确定要退出考试并显示成绩吗？"));
    QVERIFY(t.exam->isVisible());
    QVERIFY(!r->isVisible());
    const bool handedIn = answer == QMessageBox::Yes;
    QCOMPARE(t.exam->IsEnded(), handedIn);
    QCOMPARE(t.exam->Timer1->isActive(), !handedIn);
    QCOMPARE(gradeRows(), before + (handedIn ? 1 : 0));
    QCOMPARE(t.exam->cmdSwitch->isEnabled(), !handedIn);
  }

  void keySettingsOpenOverTheScreen() {
    Terminal t;
    frmReal* r = t.switchIn();
    seams::Test().modals.clear();
    QTest::mouseClick(r->cmdViewKey, Qt::LeftButton);
    QCOMPARE(seams::Test().modals.size(), 1);
    auto* settings = qobject_cast<frmSysSettings*>(seams::Test().modals[0]);
    QVERIFY(settings);
    QCOMPARE(settings->parentWidget(), r);
    delete settings;
  }

  // Keys on the terminal screen answer and move through the exam window.
  void keys_data() {
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("answer");   // what the question holds afterwards
    QTest::addColumn<int>("shownAfter");   // question shown afterwards
    const int kA = Qt::Key_A, kC = Qt::Key_C, k1 = Qt::Key_1, k2 = Qt::Key_2, k3 = Qt::Key_3;
    QTest::newRow("A on a choice question") << 41 << kA << false << "A" << 42;
    QTest::newRow("keypad 3 on a choice question") << 60 << k3 << true << "C" << 61;
    QTest::newRow("A on a true/false question is 正确") << 40 << kA << false << "R" << 41;
    QTest::newRow("keypad 1 on true/false is 正确") << 7 << k1 << true << "R" << 8;
    QTest::newRow("keypad 2 on true/false is 错误") << 7 << k2 << true << "W" << 8;
    QTest::newRow("C on a true/false question") << 7 << kC << false << "" << 7;
    QTest::newRow("main 1 is no binding") << 41 << k1 << false << "" << 41;
    QTest::newRow("answer on the last question wraps") << 100 << kA << false << "A" << 1;
    QTest::newRow("right arrow") << 10 << int(Qt::Key_Right) << false << "" << 11;
    QTest::newRow("page down") << 100 << int(Qt::Key_PageDown) << false << "" << 1;
    QTest::newRow("up arrow") << 10 << int(Qt::Key_Up) << false << "" << 9;
    QTest::newRow("keypad minus") << 1 << int(Qt::Key_Minus) << true << "" << 100;
    QTest::newRow("main minus") << 10 << int(Qt::Key_Minus) << false << "" << 10;
  }
  void keys() {
    QFETCH(int, question);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, answer);
    QFETCH(int, shownAfter);
    Terminal t;
    QCOMPARE(t.exam->PaperCount(), 100);
    t.exam->selQues(question);
    frmReal* r = t.switchIn();
    t.key(Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(AnswerSheet[question], answer);
    QCOMPARE(int(t.exam->CurQues), shownAfter);
    QCOMPARE(int(r->CurQues), shownAfter);
    QCOMPARE(gridPicture(r), expectedGrid(shownAfter - 1));
    QCOMPARE(r->rtbContent->toPlainText(), t.q(shownAfter).Content);
  }

  void withoutAutoAdvanceTheGridShowsNoCurrentCellAfterAnAnswer() {
    Terminal t;
    t.exam->selQues(45);
    frmReal* r = t.switchIn();
    r->chkAuto->setChecked(false);
    t.key(Qt::Key_B);
    QCOMPARE(AnswerSheet[45], QString("B"));
    QCOMPARE(gridPicture(r), expectedGrid(-1));
  }

  void escEndsTheProgramFromTheScreen() {
    Terminal t;
    t.switchIn();
    t.key(Qt::Key_Escape);
    QCOMPARE(seams::Test().endRequests, 0);
    OneKeyClose = true;
    t.key(Qt::Key_Escape);
    QCOMPARE(seams::Test().endRequests, 1);
    OneKeyClose = false;
  }

  void candidatePhotoLightsUpUnderThePointer() {
    Terminal t;
    frmReal* r = t.switchIn();
    const QColor normal = r->Picture1->palette().color(QPalette::Window);
    QMouseEvent inside(QEvent::MouseMove, QPointF(10, 10), r->Picture1->mapToGlobal(QPointF(10, 10)),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(r->Picture1, &inside);
    QVERIFY(r->Picture1->palette().color(QPalette::Window) != normal);
    QMouseEvent outside(QEvent::MouseMove, QPointF(-5, 10), r->Picture1->mapToGlobal(QPointF(-5, 10)),
                        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(r->Picture1, &outside);
    QCOMPARE(r->Picture1->palette().color(QPalette::Window), normal);
    QVERIFY(QWidget::mouseGrabber() != r->Picture1);
  }

  void closesWithTheExamWindow() {
    Terminal t;
    QPointer<frmReal> r = t.switchIn();
    t.exam->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!r);
    int menus = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) menus += qobject_cast<frmFirst*>(top) ? 1 : 0;
    QCOMPARE(menus, 1);
  }
};

QTEST_MAIN(RealTest)
#include "test_real.moc"
