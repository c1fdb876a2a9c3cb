#include "KeyDispatch.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

#include "KeyBindings.h"
#include "app/Seams.h"

namespace ap {

ShortcutRow ChooseShortcutRow(const QString& name, const ShortcutState& state) {
  if (state.questionTest && !state.hasQuestions) return ShortcutRow::None;
  if (name == "ESC" && OneKeyClose) return ShortcutRow::EndApplication;
  struct Row {
    ShortcutRow row;
    int control;  // index into usable, or -1 for rows without a control
    const QString& bound;
    QStringList fixed;
  };
  const Row rows[] = {
      {ShortcutRow::A, 0, BoundKeyA, {"A"}},
      {ShortcutRow::B, 1, BoundKeyB, {"B"}},
      {ShortcutRow::C, 2, BoundKeyC, {"C"}},
      {ShortcutRow::D, 3, BoundKeyD, {"D"}},
      {ShortcutRow::Right, 4, BoundKeyRight, {"A"}},
      {ShortcutRow::Wrong, 5, BoundKeyWrong, {"B"}},
      {ShortcutRow::Next, -1, BoundKeyNext, {"+", "RIGHT ARROW", "DOWN ARROW"}},
      {ShortcutRow::Back, -1, BoundKeyBack, {"-", "LEFT ARROW", "UP ARROW"}},
  };
  for (const Row& r : rows) {
    if (r.control >= 0 && !state.usable[r.control]) continue;
    if (r.control >= 0 && r.control < 4 && !state.choiceRowsOpen) continue;
    if (name == r.bound || r.fixed.contains(name)) return r.row;
  }
  return ShortcutRow::None;
}

namespace {

ShortcutState stateOf(const ShortcutWindow& window) {
  ShortcutState state;
  state.questionTest = window.questionTest;
  state.hasQuestions = !window.questionTest || (window.hasQuestions && window.hasQuestions());
  for (int i = 0; i < 6; ++i) {
    const QWidget* control = window.answerControls[i];
    state.usable[i] = control && control->isEnabled() &&
                      (!window.needsVisible || control->isVisible());
  }
  state.choiceRowsOpen = !window.choiceRowsOpen || window.choiceRowsOpen();
  return state;
}

void run(const std::function<void()>& action) {
  if (action) action();
}

// Watches the window's native window, which gets every key before any control.
class KeyPreview : public QObject {
 public:
  KeyPreview(QWidget* window, std::function<void(int)> handler)
      : QObject(window), window(window), handler(std::move(handler)) {
    window->installEventFilter(this);
    attach();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window) {
      if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange) attach();
      return false;
    }
    if (event->type() == QEvent::KeyPress && window && window->isVisible())
      handler(VirtualKeyCode(static_cast<QKeyEvent*>(event)));
    return false;
  }

 private:
  void attach() {
    QWindow* handle = window ? window->windowHandle() : nullptr;
    if (handle == native) return;
    if (native) native->removeEventFilter(this);
    native = handle;
    if (native) native->installEventFilter(this);
  }

  QWidget* window;
  QPointer<QWindow> native;
  std::function<void(int)> handler;
};

}  // namespace

ShortcutRow DispatchShortcutKey(int keyCode, const ShortcutWindow& window) {
  const ShortcutRow row = ChooseShortcutRow(KeyName(keyCode), stateOf(window));
  switch (row) {
    case ShortcutRow::None:
      break;
    case ShortcutRow::EndApplication:
      seams::EndApplication();
      break;
    case ShortcutRow::Next:
      run(window.next);
      run(window.afterMove);
      break;
    case ShortcutRow::Back:
      run(window.back);
      run(window.afterMove);
      break;
    default:
      run(window.answer[static_cast<int>(row) - static_cast<int>(ShortcutRow::A)]);
      run(window.afterAnswer);
      break;
  }
  return row;
}

void InstallKeyPreview(QWidget* window, std::function<void(int)> handler) {
  new KeyPreview(window, std::move(handler));
}

}  // namespace ap
