// A bare Qt widget program linking the same Qt modules: the yardstick for the
// program's start-up time and memory.
#include <QApplication>
#include <QSoundEffect>
#include <QSqlDatabase>
#include <QTimer>
#include <QWidget>

#include "probe_common.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(536, 224);
  window.show();
  probe::WaitUntilExposed(&window);
  probe::Say("shown");
  // Touch the other modules so they are really loaded, as in the program.
  (void)QSqlDatabase::drivers();
  (void)QSoundEffect::staticMetaObject.className();
  QTimer::singleShot(500, [] {
    probe::Say("rss", probe::ResidentKilobytes());
    QCoreApplication::exit(0);
  });
  return app.exec();
}
