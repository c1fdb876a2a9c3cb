#include "ShellFrame.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/Errors.h"
#include "app/Modes.h"
#include "app/Twips.h"

namespace ap {

QWidget* BuildClient(QWidget* window, int outerWidth, int outerHeight, QMenuBar* bar) {
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  if (bar) layout->setMenuBar(bar);
  auto* client = new QWidget(window);
  client->setObjectName("client");
  client->setFixedSize(InnerSize(outerWidth, outerHeight));
  layout->addWidget(client);
  return client;
}

void CentreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  window->adjustSize();
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top,
                        int width, int height) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  Place(button, left, top, width, height);
  return button;
}

void ReturnToMainMenu(QWidget* window) {
  PlaySoundCue("clickerx.wav");
  // The menu shows before this window goes, so the program never has no window.
  ShowMainMenu();
  window->close();
}

}  // namespace ap
