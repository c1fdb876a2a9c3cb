#pragma once
#include <QWidget>

namespace ap {

enum class Pointer { AppIcon, Hand };

// The pointer a control shows while the mouse is over it.
void HoverPointer(QWidget* control, Pointer picture);

}  // namespace ap
