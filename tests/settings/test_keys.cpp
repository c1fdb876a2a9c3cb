// Key names, the mapping of Qt's key events to Windows key codes, the choice of
// row in the shared key dispatch, and the key preview of a question window.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "app/Seams.h"
#include "settings/KeyBindings.h"
#include "settings/KeyDispatch.h"

using namespace ap;

Q_DECLARE_METATYPE(ap::ShortcutRow)

namespace {

struct Bindings {
  QString a, b, c, d, back, next;
  bool oneKey = false;
};

void bind(const Bindings& k) {
  BoundKeyA = BoundKeyRight = k.a;
  BoundKeyB = BoundKeyWrong = k.b;
  BoundKeyC = k.c;
  BoundKeyD = k.d;
  BoundKeyBack = k.back;
  BoundKeyNext = k.next;
  OneKeyClose = k.oneKey;
}

const Bindings shipped{"小键盘1", "小键盘2", "小键盘3", "小键盘4", "PAGE UP", "PAGE DOWN"};

// Which answer pictures are usable: a running choice question, a running
// true/false question, or a handed-in paper.
ShortcutState choice() { return {true, true, {true, true, true, true, false, false}, true}; }
ShortcutState trueFalse() { return {true, true, {false, false, false, false, true, true}, true}; }
ShortcutState handedIn() { return {true, true, {}, true}; }
ShortcutState noQuestions() { ShortcutState s = choice(); s.hasQuestions = false; return s; }
// The terminal screen: no question test; rows A to D closed on questions 1 to 40.
ShortcutState terminal(bool choiceQuestion, bool rightUsable = true) {
  ShortcutState s = choiceQuestion ? choice() : trueFalse();
  s.questionTest = false;
  s.hasQuestions = false;
  s.choiceRowsOpen = choiceQuestion;
  if (!rightUsable) s.usable = {};
  return s;
}

// A stand-in question window: six answer controls and counters of the handlers run.
struct StandIn {
  QWidget window;
  std::array<QPushButton*, 6> pics;
  QStringList ran;
  bool listFilled = true;
  StandIn() {
    for (int i = 0; i < 6; ++i) pics[i] = new QPushButton(&window);
  }
  ShortcutWindow view() {
    ShortcutWindow s;
    s.hasQuestions = [this] { return listFilled; };
    for (int i = 0; i < 6; ++i) {
      s.answerControls[i] = pics[i];
      s.answer[i] = [this, i] { ran << QStringList{"A", "B", "C", "D", "R", "W"}[i]; };
    }
    s.next = [this] { ran << "next"; };
    s.back = [this] { ran << "back"; };
    return s;
  }
  void showChoice(bool choiceQuestion) {
    window.show();
    for (int i = 0; i < 6; ++i) pics[i]->setVisible((i < 4) == choiceQuestion);
  }
};

}  // namespace

Q_DECLARE_METATYPE(Bindings)
Q_DECLARE_METATYPE(ap::ShortcutState)

class KeysTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { seams::Test().reset(); bind(shipped); }

  void keyNames_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    const QList<QPair<int, QString>> cases = {
        {0, ""}, {1, "Left mouse button"}, {2, "Right mouse button"}, {3, "CANCEL"},
        {4, "Middle mouse button"}, {5, ""}, {7, ""}, {8, "BACKSPACE"}, {9, "TAB"}, {10, ""},
        {11, ""}, {12, "CLEAR"}, {13, "ENTER"}, {14, ""}, {15, ""}, {16, "SHIFT"}, {17, "CTRL"},
        {18, "MENU"}, {19, "PAUSE"}, {20, "CAPS LOCK"}, {21, ""}, {26, ""}, {27, "ESC"},
        {28, ""}, {31, ""}, {32, "SPACEBAR"}, {33, "PAGE UP"}, {34, "PAGE DOWN"}, {35, "END"},
        {36, "HOME"}, {37, "LEFT ARROW"}, {38, "UP ARROW"}, {39, "RIGHT ARROW"},
        {40, "DOWN ARROW"}, {41, "SELECT"}, {42, "PRINT SCREEN"}, {43, "EXECUTE"},
        {44, "SNAPSHOT"}, {45, "INS"}, {46, "DEL"}, {47, "HELP"}, {48, "0"}, {57, "9"}, {58, ""},
        {64, ""}, {65, "A"}, {90, "Z"}, {91, ""}, {95, ""}, {96, "小键盘0"}, {97, "小键盘1"},
        {105, "小键盘9"}, {106, "*"}, {107, "+"}, {108, "小键盘ENTER"}, {109, "-"}, {110, "."},
        {111, "/"}, {112, "F1"}, {127, "F16"}, {128, ""}, {187, ""}, {189, ""}, {255, ""}};
    for (const auto& [code, name] : cases)
      QTest::addRow("%d", code) << code << name;
  }
  void keyNames() {
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(KeyName(code), name);
  }

  void exactlyNinetyEightCodesHaveNames() {
    int named = 0;
    for (int code = 0; code <= 255; ++code) named += KeyName(code).isEmpty() ? 0 : 1;
    QCOMPARE(named, 98);
  }

  void virtualKeyCodes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    const int kp = Qt::KeypadModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("A") << int(Qt::Key_A) << 0 << 65;
    QTest::newRow("Shift+A is A") << int(Qt::Key_A) << shift << 65;
    QTest::newRow("main 1") << int(Qt::Key_1) << 0 << 49;
    QTest::newRow("Shift+1 is the 1 key") << int(Qt::Key_Exclam) << shift << 49;
    QTest::newRow("keypad 0") << int(Qt::Key_0) << kp << 96;
    QTest::newRow("keypad 1") << int(Qt::Key_1) << kp << 97;
    QTest::newRow("keypad 9") << int(Qt::Key_9) << kp << 105;
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << kp << 106;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << kp << 107;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << kp << 108;
    QTest::newRow("keypad Enter, no flag") << int(Qt::Key_Enter) << 0 << 108;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << kp << 109;
    QTest::newRow("keypad .") << int(Qt::Key_Period) << kp << 110;
    QTest::newRow("keypad decimal comma") << int(Qt::Key_Comma) << kp << 110;
    QTest::newRow("keypad /") << int(Qt::Key_Slash) << kp << 111;
    QTest::newRow("keypad Home, NumLock off") << int(Qt::Key_Home) << kp << 36;
    QTest::newRow("keypad 5, NumLock off") << int(Qt::Key_Clear) << kp << 12;
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 13;
    QTest::newRow("main +") << int(Qt::Key_Plus) << shift << 187;
    QTest::newRow("main =") << int(Qt::Key_Equal) << 0 << 187;
    QTest::newRow("main -") << int(Qt::Key_Minus) << 0 << 189;
    QTest::newRow("main *") << int(Qt::Key_Asterisk) << shift << 56;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << 27;
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 37;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 40;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << 34;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << shift << 16;
    QTest::newRow("Print Screen") << int(Qt::Key_Print) << 0 << 44;
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 112;
    QTest::newRow("F16") << int(Qt::Key_F16) << 0 << 127;
    QTest::newRow("F17") << int(Qt::Key_F17) << 0 << 128;
  }
  void virtualKeyCodes() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(VirtualKeyCode(&event), code);
  }

  void rows_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Bindings>("keys");
    QTest::addColumn<ShortcutState>("state");
    QTest::addColumn<ShortcutRow>("row");
    using R = ShortcutRow;
    Bindings allEmpty{};
    Bindings emptyNext = shipped;
    emptyNext.next = "";
    Bindings emptyBack = shipped;
    emptyBack.back = "";
    Bindings minusOnA = shipped;
    minusOnA.a = "-";
    Bindings escBound = shipped;
    escBound.next = "ESC";
    Bindings escCloses = shipped;
    escCloses.oneKey = true;
    Bindings nextOnA = shipped;
    nextOnA.next = "A";
    Bindings small = shipped;
    small.next = "page down";
    Bindings twice = shipped;
    twice.c = twice.next = "F2";
    Bindings sameAsA = shipped;
    sameAsA.b = "小键盘1";

    QTest::newRow("A on a choice question") << "A" << shipped << choice() << R::A;
    QTest::newRow("A on true/false answers right") << "A" << shipped << trueFalse() << R::Right;
    QTest::newRow("B on true/false answers wrong") << "B" << shipped << trueFalse() << R::Wrong;
    QTest::newRow("D") << "D" << shipped << choice() << R::D;
    QTest::newRow("D on true/false does nothing") << "D" << shipped << trueFalse() << R::None;
    QTest::newRow("keypad 1 bound to A") << "小键盘1" << shipped << choice() << R::A;
    QTest::newRow("keypad 1 on true/false") << "小键盘1" << shipped << trueFalse() << R::Right;
    QTest::newRow("keypad 3 bound to C") << "小键盘3" << shipped << choice() << R::C;
    QTest::newRow("main 1 is not keypad 1") << "1" << shipped << choice() << R::None;
    QTest::newRow("same key on A and B: A wins") << "小键盘1" << sameAsA << choice() << R::A;
    QTest::newRow("bound next") << "PAGE DOWN" << shipped << choice() << R::Next;
    QTest::newRow("bound back") << "PAGE UP" << shipped << trueFalse() << R::Back;
    QTest::newRow("keypad +") << "+" << shipped << choice() << R::Next;
    QTest::newRow("right arrow") << "RIGHT ARROW" << shipped << choice() << R::Next;
    QTest::newRow("down arrow") << "DOWN ARROW" << shipped << choice() << R::Next;
    QTest::newRow("left arrow") << "LEFT ARROW" << shipped << choice() << R::Back;
    QTest::newRow("up arrow") << "UP ARROW" << shipped << choice() << R::Back;
    QTest::newRow("keypad - goes back") << "-" << shipped << choice() << R::Back;
    QTest::newRow("keypad - bound to A answers") << "-" << minusOnA << choice() << R::A;
    QTest::newRow("unnamed key, empty next") << "" << emptyNext << choice() << R::Next;
    QTest::newRow("unnamed key, all empty") << "" << allEmpty << choice() << R::A;
    QTest::newRow("unnamed key, all empty, t/f") << "" << allEmpty << trueFalse() << R::Right;
    QTest::newRow("main minus, empty back") << "" << emptyBack << choice() << R::Back;
    QTest::newRow("main minus, shipped keys") << "" << shipped << choice() << R::None;
    QTest::newRow("ESC, no switch") << "ESC" << shipped << choice() << R::None;
    QTest::newRow("ESC bound, no switch") << "ESC" << escBound << choice() << R::Next;
    QTest::newRow("ESC with the switch") << "ESC" << escCloses << choice() << R::EndApplication;
    QTest::newRow("ESC with the switch, handed in") << "ESC" << escCloses << handedIn() << R::EndApplication;
    QTest::newRow("no question: ESC does nothing") << "ESC" << escCloses << noQuestions() << R::None;
    QTest::newRow("no question: A does nothing") << "A" << shipped << noQuestions() << R::None;
    QTest::newRow("no question: arrows do nothing") << "RIGHT ARROW" << shipped << noQuestions() << R::None;
    QTest::newRow("next on A, choice") << "A" << nextOnA << choice() << R::A;
    QTest::newRow("next on A, true/false") << "A" << nextOnA << trueFalse() << R::Right;
    QTest::newRow("next on A, handed in") << "A" << nextOnA << handedIn() << R::Next;
    QTest::newRow("handed in: A does nothing") << "A" << shipped << handedIn() << R::None;
    QTest::newRow("handed in: next still moves") << "PAGE DOWN" << shipped << handedIn() << R::Next;
    QTest::newRow("small letters never match") << "PAGE DOWN" << small << choice() << R::None;
    QTest::newRow("one key twice: C first") << "F2" << twice << choice() << R::C;
    QTest::newRow("one key twice: t/f moves") << "F2" << twice << trueFalse() << R::Next;
    QTest::newRow("terminal: ESC ends with no paper") << "ESC" << escCloses << terminal(true) << R::EndApplication;
    QTest::newRow("terminal: A on question 41+") << "A" << shipped << terminal(true) << R::A;
    QTest::newRow("terminal: A on question 40-") << "A" << shipped << terminal(false) << R::Right;
    QTest::newRow("terminal: A, 正确 disabled") << "A" << shipped << terminal(false, false) << R::None;
    QTest::newRow("terminal: next with no paper") << "RIGHT ARROW" << shipped << terminal(false) << R::Next;
  }
  void rows() {
    QFETCH(QString, name);
    QFETCH(Bindings, keys);
    QFETCH(ShortcutState, state);
    QFETCH(ShortcutRow, row);
    bind(keys);
    QCOMPARE(ChooseShortcutRow(name, state), row);
  }

  // The dispatch runs the window's own handler, and the terminal's extra steps after it.
  void dispatchRunsHandlersAndTheTerminalSteps() {
    StandIn w;
    w.showChoice(true);
    ShortcutWindow view = w.view();
    QCOMPARE(DispatchShortcutKey(97, view), ShortcutRow::A);
    QCOMPARE(DispatchShortcutKey(39, view), ShortcutRow::Next);
    QCOMPARE(DispatchShortcutKey(33, view), ShortcutRow::Back);
    QCOMPARE(w.ran, (QStringList{"A", "next", "back"}));

    // Hidden but enabled counts only where visibility is not tested.
    w.showChoice(false);
    w.ran.clear();
    QCOMPARE(DispatchShortcutKey(67, view), ShortcutRow::None);
    view.needsVisible = false;
    view.questionTest = false;
    view.afterAnswer = [&] { w.ran << "afterAnswer"; };
    view.afterMove = [&] { w.ran << "afterMove"; };
    QCOMPARE(DispatchShortcutKey(67, view), ShortcutRow::C);
    QCOMPARE(DispatchShortcutKey(40, view), ShortcutRow::Next);
    QCOMPARE(w.ran, (QStringList{"C", "afterAnswer", "next", "afterMove"}));
    w.pics[2]->setEnabled(false);
    QCOMPARE(DispatchShortcutKey(67, view), ShortcutRow::None);
  }

  void escEndsTheProgramOnlyWithTheSwitch() {
    StandIn w;
    w.showChoice(true);
    DispatchShortcutKey(27, w.view());
    QCOMPARE(seams::Test().endRequests, 0);
    OneKeyClose = true;
    DispatchShortcutKey(27, w.view());
    QCOMPARE(seams::Test().endRequests, 1);
    w.listFilled = false;
    DispatchShortcutKey(27, w.view());
    QCOMPARE(seams::Test().endRequests, 1);
    QVERIFY(w.ran.isEmpty());
  }

  // Every key reaches the dispatch once, before the focused control, which still gets it.
  void keyPreviewSeesKeysBeforeTheFocusedControl() {
    QWidget window;
    auto* box = new QLineEdit(&window);
    QList<int> codes;
    InstallKeyPreview(&window, [&](int code) { codes << code << box->text().size(); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setFocus();
    QTest::keyClick(window.windowHandle(), Qt::Key_X);
    QTest::keyClick(window.windowHandle(), Qt::Key_1, Qt::KeypadModifier);
    QTest::keyClick(window.windowHandle(), Qt::Key_PageDown);
    QCOMPARE(codes, (QList<int>{88, 0, 97, 1, 34, 2}));
    QCOMPARE(box->text(), QString("x1"));
  }
};

QTEST_MAIN(KeysTest)
#include "test_keys.moc"
