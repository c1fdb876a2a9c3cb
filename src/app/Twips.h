#pragma once
// Window geometry comes in twips; 15 twips make one logical pixel.
#include <QWidget>

namespace ap {

constexpr int Px(int twips) { return twips / 15; }

inline void Place(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

// The inner area of a window from the size its design states. The stated size
// counted the title bar and borders, but controls sit up to its bottom edge, so
// the whole of it is kept for them.
inline QSize InnerSize(int width, int height) { return {Px(width), Px(height)}; }

}  // namespace ap
