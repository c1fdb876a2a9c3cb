// The entry point: works out the folders and the application state, shows
// the splash and hands over to the event loop.
#include <QApplication>

#include "AppState.h"
#include "Folders.h"
#include "Fonts.h"
#include "frmSplash.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("Pellorin");
  ap::OsName = ap::DetectOsName();
  ap::InstallFontSubstitutes();
  auto* splash = new frmSplash;
  splash->show();
  splash->repaint();
  ap::InitAppState();
  return app.exec();
}
