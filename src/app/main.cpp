// The entry point: the start-up procedure, then the event loop.
#include <QApplication>

#include "StartUp.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ap::StartUp();
  return app.exec();
}
