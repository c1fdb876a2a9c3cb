#include "AnswerPictures.h"

#include <QMouseEvent>

#include "AppState.h"
#include "PictureBox.h"
#include "shell/HoverPointer.h"

namespace ap {

void WireAnswerPicture(PictureBox* picture, const QString& stem) {
  picture->LoadFile(DataDir + stem + "_1.gif");
  HoverPointer(picture, Pointer::Hand);
  QObject::connect(picture, &PictureBox::mouseMoved, picture, [picture, stem](QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const bool inside = at.x() >= 0 && at.y() >= 0 && at.x() <= picture->width() && at.y() <= picture->height();
    picture->LoadFile(DataDir + stem + (inside ? "_2.gif" : "_1.gif"));
    if (inside) picture->grabMouse();
    else picture->releaseMouse();
  });
}

QString JudgeMarkPath(bool right) { return DataDir + (right ? "righttran.jpg" : "wrongtran.jpg"); }

}  // namespace ap
