#pragma once
// The key dispatch shared by the three question windows: the practice window,
// the mock-exam window and the examination-terminal screen. A key answers or
// moves exactly as the mouse click on the matching control does.
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

namespace ap {

// What a key did, in the order the rows are tried.
enum class ShortcutRow { None, EndApplication, A, B, C, D, Right, Wrong, Next, Back };

// The state a key is judged against.
struct ShortcutState {
  bool questionTest = true;          // whether "no question yet" stops every key
  bool hasQuestions = true;
  std::array<bool, 6> usable{};      // picA, picB, picC, picD, picRight, picWrong
  bool choiceRowsOpen = true;        // rows A to D may run at all
};

// Decides which row a key name runs, from the bindings and the switches.
ShortcutRow ChooseShortcutRow(const QString& keyName, const ShortcutState& state);

// A question window as the dispatch sees it. The two ordinary windows fill the
// first part; the terminal screen, which shows the exam window's paper, also
// sets the second.
struct ShortcutWindow {
  std::function<bool()> hasQuestions;            // the window's list holds a question
  std::array<QWidget*, 6> answerControls{};      // picA … picD, picRight, picWrong
  std::array<std::function<void()>, 6> answer;   // their click handlers
  std::function<void()> next, back;              // cmdNext / cmdBack click handlers

  // The terminal screen's differences.
  bool questionTest = true;                      // false: no "no question yet" stop
  bool needsVisible = true;                      // false: enabled is enough
  std::function<bool()> choiceRowsOpen;          // extra condition of rows A to D
  std::function<void()> afterAnswer;             // runs after rows A to 错误
  std::function<void()> afterMove;               // runs after rows next and back
};

// Runs the row that the key chooses; returns it. The key is not consumed.
ShortcutRow DispatchShortcutKey(int keyCode, const ShortcutWindow& window);

// The dispatch view of a window with the usual control and handler names.
template <class Window>
ShortcutWindow ShortcutsOf(Window* w) {
  ShortcutWindow s;
  s.answerControls = {w->picA, w->picB, w->picC, w->picD, w->picRight, w->picWrong};
  s.answer = {[w] { w->picA_Click(); },     [w] { w->picB_Click(); },
              [w] { w->picC_Click(); },     [w] { w->picD_Click(); },
              [w] { w->picRight_Click(); }, [w] { w->picWrong_Click(); }};
  s.next = [w] { w->cmdNext_Click(); };
  s.back = [w] { w->cmdBack_Click(); };
  return s;
}

// Hands the Windows key code of every key pressed in the window to `handler`
// before the focused control gets it (key preview); the control still gets it.
void InstallKeyPreview(QWidget* window, std::function<void(int keyCode)> handler);

// The key preview of the exam and practice windows: every key goes to the
// dispatch, which does nothing while `hasQuestions` is false.
template <class Window>
void InstallShortcutKeys(Window* w, std::function<bool()> hasQuestions) {
  InstallKeyPreview(w, [w, hasQuestions](int keyCode) {
    ShortcutWindow keys = ShortcutsOf(w);
    keys.hasQuestions = hasQuestions;
    DispatchShortcutKey(keyCode, keys);
  });
}

}  // namespace ap
