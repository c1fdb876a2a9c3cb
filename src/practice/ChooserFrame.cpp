#include "ChooserFrame.h"

#include <QPushButton>

#include "app/PictureBox.h"
#include "app/PrepareWindow.h"
#include "shell/CommonMenu.h"
#include "shell/HoverPointer.h"
#include "shell/ShellFrame.h"

namespace ap {

namespace {
constexpr int OuterWidth = 8550;
constexpr int OuterHeight = 6525;
}  // namespace

PictureBox* BuildChooserFrame(QWidget* window, const char* windowName, const char* backgroundName,
                              const QString& backgroundArt) {
  window->setObjectName(windowName);
  window->setWindowFlags(Qt::Window | NoCloseBoxFlags);
  window->setAttribute(Qt::WA_DeleteOnClose);
  QMenuBar* bar = BuildCommonMenu(window, MenuOptions{});
  QWidget* client = BuildClient(window, OuterWidth, OuterHeight, bar);
  auto* background = new PictureBox(client, PictureBox::Fit::Background);
  background->setObjectName(backgroundName);
  background->setGeometry(client->rect());
  background->SetPicture(ArtPicture(backgroundArt));
  return background;
}

QPushButton* ChooserButton(QWidget* parent, const char* name, const QString& caption, int left,
                           int top, int width, int height) {
  QPushButton* button = MakeButton(parent, name, caption, left, top, width, height);
  HoverPointer(button, Pointer::AppIcon);
  return button;
}

}  // namespace ap
