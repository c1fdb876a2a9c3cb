#pragma once
#include <QList>
#include <QWidget>

namespace ap {

enum PrepareStep { StepCaption = 1, StepFonts = 2, StepIcon = 4, StepSkin = 8, AllSteps = 15 };

// The load-time preparation of a window: caption AppTitle, the application font
// on every control but those passed over, the application icon, the look.
void PrepareWindow(QWidget* window, int steps, const QList<QWidget*>& keepFont = {});

// The application icon and the pointer pictures.
QIcon AppIcon();
QPixmap ArtPicture(const QString& name);  // a fixed picture compiled into the program

// Steps a narrow fixed text's font size down until the whole text shows
// (CJK faces here are wider than the one the windows were laid out for).
void FitFontToWidth(QWidget* control, const QString& text);

// The look shared by every window.
QString AppStyleSheet();

}  // namespace ap
