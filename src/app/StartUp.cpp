#include "StartUp.h"

#include <QApplication>

#include "AppState.h"
#include "Folders.h"
#include "Fonts.h"
#include "PrepareWindow.h"
#include "frmSplash.h"

namespace ap {

static void InitAppState() {
  DataDir = JoinFolder(AppFolder(), "data/");
  SoundDir = JoinFolder(AppFolder(), "sound/");
  SkinPath = JoinFolder(AppFolder(), "winaqua.skn");
  AppFontName = QString::fromUtf8("宋体");
  AppFontSize = 10;
  AppTitle = "Pellorin2011.2";
  QApplication::setWindowIcon(AppIcon());
}

frmSplash* StartUp() {
  QApplication::setApplicationName("Pellorin");
  OsName = DetectOsName();
  InstallFontSubstitutes();
  auto* splash = new frmSplash;
  splash->show();
  splash->repaint();
  InitAppState();
  return splash;
}

}  // namespace ap
