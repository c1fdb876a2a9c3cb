#pragma once
// The maker's driving game, in place of the main menu until "返回".
#include <QWidget>

class QMenuBar;
class QPushButton;
class QTextEdit;
class PictureBox;

class frmDrive : public QWidget {
  Q_OBJECT
 public:
  explicit frmDrive(QWidget* parent = nullptr);

  PictureBox* Picture1;
  PictureBox* Image1;
  PictureBox* Image2;
  QTextEdit* txtContent;
  QPushButton* lblExit;
  QPushButton* cmdTips;
  QMenuBar* menuBar;

  static QString GameText();
};
