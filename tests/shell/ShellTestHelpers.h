#pragma once
// Finding and clearing away the top-level windows that the shell opens.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

template <typename Window>
QList<Window*> OpenWindows() {
  QList<Window*> found;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) found << window;
  return found;
}

// Closes every window (the trouble window only hides: it refuses to close) and
// lets the closed ones go.
inline void CloseAllWindows() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    widget->close();
    widget->hide();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The mouse moving over a control, as the window receives it.
inline void MoveMouseOver(QWidget* control) {
  const QPointF at(control->width() / 2.0, control->height() / 2.0);
  QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(control, &move);
}
