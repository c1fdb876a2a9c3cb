#pragma once
// A temporary application folder with fresh copies of the fixture databases,
// opened as the program opens them, and the seams in test mode.
#include <QApplication>
#include <QList>
#include <QMouseEvent>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include "app/Seams.h"

class Database;

class TestApp {
 public:
  // bankType "TYPE1"…"TYPE6"; moto and restore choose the bank file as the selection does.
  explicit TestApp(const QString& bankType = "TYPE1", bool moto = false, bool restore = false,
                   bool open = true);
  ~TestApp();

  QString Folder() const { return dir.path(); }
  QString DataDir() const;
  // Opens both databases and loads the key bindings; false if either failed.
  bool Open();
  void Close();

  // One value of a query on a database.
  static QVariant Scalar(Database& db, const QString& sql, const QVariantList& params = {});

 private:
  QTemporaryDir dir;
};

// The visible top-level windows of one kind.
template <typename Window>
QList<Window*> OpenWindows() {
  QList<Window*> found;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) found << window;
  return found;
}

// Deletes every top-level window of one kind, shown or not (e.g. main menus
// that a window brought back when it closed).
template <typename Window>
void DeleteWindows() {
  QList<QPointer<QWidget>> found;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<Window*>(widget)) found << widget;
  qDeleteAll(found);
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
