// Keys in the mock-exam window and the practice window: pressed on the window
// as the learner presses them, they answer and move through the very click
// handlers, with the shipped key row (keypad 1 to 4, Page Up, Page Down).
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTextEdit>
#include <QWindow>
#include <QtTest>

#include "TestSupport.h"
#include "app/AppState.h"
#include "bank/TranExam.h"
#include "exam/frmMain.h"
#include "practice/frmRandomPris.h"
#include "settings/KeyBindings.h"
#include "shell/frmFirst.h"

using namespace ap;

namespace {

void press(QWidget* window, int key, bool keypad = false) {
  QTest::keyClick(window->windowHandle(), Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
}

// The keyboard tip box that a start shows is modal: the learner closes it first.
void closeTipBox() {
  for (QDialog* modal : seams::Test().modals) modal->close();
  seams::Test().modals.clear();
}

void dropMainMenus() { DeleteWindows<frmFirst>(); }

// The first question of the given kind after the first of the list, or 0.
template <class List>
int firstOfKind(const List& list, bool trueFalse) {
  for (int n = 2; n < list.Count(); ++n)
    if (list.Item(n).IsTrueFalse() == trueFalse) return n;
  return 0;
}

void keyCases() {
  QTest::addColumn<bool>("trueFalse");
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("keypad");
  QTest::addColumn<QString>("answer");  // the answer the question holds afterwards
  QTest::addColumn<int>("move");        // questions moved by the key itself
  const int A = Qt::Key_A, B = Qt::Key_B, D = Qt::Key_D;
  QTest::newRow("A on true/false is 正确") << true << A << false << "R" << 0;
  QTest::newRow("B on true/false is 错误") << true << B << false << "W" << 0;
  QTest::newRow("keypad 1 on true/false") << true << int(Qt::Key_1) << true << "R" << 0;
  QTest::newRow("keypad 2 on true/false") << true << int(Qt::Key_2) << true << "W" << 0;
  QTest::newRow("D on true/false") << true << D << false << "" << 0;
  QTest::newRow("A on a choice question") << false << A << false << "A" << 0;
  QTest::newRow("keypad 4 is D") << false << int(Qt::Key_4) << true << "D" << 0;
  QTest::newRow("main 4 is nothing") << false << int(Qt::Key_4) << false << "" << 0;
  QTest::newRow("page down") << false << int(Qt::Key_PageDown) << false << "" << 1;
  QTest::newRow("keypad +") << true << int(Qt::Key_Plus) << true << "" << 1;
  QTest::newRow("right arrow") << true << int(Qt::Key_Right) << false << "" << 1;
  QTest::newRow("page up") << false << int(Qt::Key_PageUp) << false << "" << -1;
  QTest::newRow("left arrow") << true << int(Qt::Key_Left) << false << "" << -1;
  QTest::newRow("main minus") << false << int(Qt::Key_Minus) << false << "" << 0;
  QTest::newRow("ESC without the switch") << false << int(Qt::Key_Escape) << false << "" << 0;
}

}  // namespace

class WindowKeysTest : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() {
    OneKeyClose = false;
    dropMainMenus();
  }

  void examWindow_data() { keyCases(); }
  void examWindow() {
    QFETCH(bool, trueFalse);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, answer);
    QFETCH(int, move);
    TestApp app;
    frmMain w;
    w.show();
    w.cmdStartTest();
    closeTipBox();
    const int n = trueFalse ? 7 : 57;
    w.selQues(n);
    w.rtbContent->setFocus();  // a text box that takes arrows and pages itself
    press(&w, key, keypad);
    QCOMPARE(AnswerSheet[n], answer);
    // An answer in the exam moves on to the next question.
    QCOMPARE(int(w.CurQues), n + move + (answer.isEmpty() ? 0 : 1));
    QCOMPARE(seams::Test().endRequests, 0);
  }

  void examWindowStates() {
    TestApp app;
    frmMain w;
    w.show();
    // No paper yet: no key does anything, ESC with the switch included.
    OneKeyClose = true;
    press(&w, Qt::Key_Escape);
    press(&w, Qt::Key_PageDown);
    QCOMPARE(seams::Test().endRequests, 0);
    QCOMPARE(int(w.CurQues), 0);

    w.cmdStartTest();
    press(&w, Qt::Key_Escape);
    QCOMPARE(seams::Test().endRequests, 1);

    // After hand-in the answers are closed; moving still works.
    seams::Test().answers.enqueue(QMessageBox::Yes);
    w.cmdEndTest_Click();
    w.selQues(60);
    press(&w, Qt::Key_A);
    QCOMPARE(AnswerSheet[60], QString());
    QCOMPARE(int(w.CurQues), 60);
    press(&w, Qt::Key_Down);
    QCOMPARE(int(w.CurQues), 61);
  }

  void practiceWindow_data() { keyCases(); }
  void practiceWindow() {
    QFETCH(bool, trueFalse);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, answer);
    QFETCH(int, move);
    TestApp app;
    auto chapters = theTranExam().GetAllChps();
    QVERIFY(chapters);
    SelectedChapters = {};
    for (int i = 1; i <= chapters->Count(); ++i) SelectedChapters[i - 1] = chapters->Item(i).ChpName;
    SetPracticeMode(PracticeMode::Chapter);
    QPointer<frmRandomPris> w = new frmRandomPris;
    w->show();
    w->cmdStartPractise_Click();
    closeTipBox();
    const int n = firstOfKind(w->PracticeList, trueFalse);
    QVERIFY(n > 1);
    w->CurQues = short(n - 1);
    w->cmdNext_Click();
    QCOMPARE(int(w->CurQues), n);
    w->rtbContent->setFocus();
    press(w, key, keypad);
    QCOMPARE(w->PracticeList.Item(n).UsrAnswer, answer);
    if (!answer.isEmpty()) QCOMPARE(AnswerSheet[n], answer);
    QCOMPARE(int(w->CurQues), n + move + (answer.isEmpty() || !w->chkAuto->isChecked() ? 0 : 1));
    QCOMPARE(seams::Test().endRequests, 0);
    delete w;
  }

  void practiceWindowWithoutAListTakesNoKey() {
    TestApp app;
    OneKeyClose = true;
    frmRandomPris w;
    w.show();
    press(&w, Qt::Key_Escape);
    press(&w, Qt::Key_A);
    QCOMPARE(seams::Test().endRequests, 0);

    // With a list, ESC ends the program at once.
    SetPracticeMode(PracticeMode::Focus);
    w.cmdStartPractise_Click();
    closeTipBox();
    QVERIFY(w.PracticeList.Count() > 0);
    press(&w, Qt::Key_Escape);
    QCOMPARE(seams::Test().endRequests, 1);
  }
};

QTEST_MAIN(WindowKeysTest)
#include "test_window_keys.moc"
