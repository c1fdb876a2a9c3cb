#include "HoverPointer.h"

#include <QCursor>
#include <QPixmap>

#include "app/PrepareWindow.h"

namespace ap {

void HoverPointer(QWidget* control, Pointer picture) {
  static const QCursor icon(ArtPicture("icon.png"), 0, 0);
  static const QCursor hand(ArtPicture("hand.png"), 5, 0);
  control->setCursor(picture == Pointer::Hand ? hand : icon);
}

}  // namespace ap
