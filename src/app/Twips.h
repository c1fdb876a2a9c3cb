#pragma once
// Window geometry comes in twips; 15 twips make one logical pixel.
#include <QWidget>

namespace ap {

constexpr int Px(int twips) { return twips / 15; }

inline void Place(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

// Sizes the inner area of a window given its outer size in twips (title bar and
// borders included), as the window designs state them.
inline QSize InnerSize(int outerWidth, int outerHeight) {
  return {Px(outerWidth) - 6, Px(outerHeight) - 29};
}

}  // namespace ap
