#pragma once
// Frame pieces that the main menu, the information windows and the records
// window share: the fixed client area under an optional menu bar, centring,
// and the way back to the main menu.
#include <QWidget>

class QMenuBar;
class QPushButton;

namespace ap {

// Window flags of a fixed window without minimise, maximise or close box.
constexpr Qt::WindowFlags NoCloseBoxFlags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Lays the window out as a menu bar (may be null) over one fixed client area of
// the inner size given by the window's outer size in twips; returns the client.
QWidget* BuildClient(QWidget* window, int outerWidth, int outerHeight, QMenuBar* bar = nullptr);

// Moves the window to the middle of the screen it is on.
void CentreOnScreen(QWidget* window);

// Names a new control, so that tests and the scaling find it by that name.
template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// A push button with its object name, caption and place in twips.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top,
                        int width, int height);

// "返回": the click cue, the window closes, the main menu comes back.
void ReturnToMainMenu(QWidget* window);

}  // namespace ap
