#pragma once
// The frame that the three choosing windows share: fixed, without a close box,
// the common menu bar over a background picture that holds the controls.
#include <QString>

class QPushButton;
class QWidget;
class PictureBox;

namespace ap {

// Builds the frame into the window and returns its background picture box.
PictureBox* BuildChooserFrame(QWidget* window, const char* windowName, const char* backgroundName,
                              const QString& backgroundArt);

// A button of a choosing window: its place in twips and the icon pointer.
QPushButton* ChooserButton(QWidget* parent, const char* name, const QString& caption, int left,
                           int top, int width, int height);

}  // namespace ap
