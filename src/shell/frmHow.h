#pragma once
// The study plan: in which order to use the practice modes, for three budgets
// of time.
#include <QWidget>

class QMenuBar;
class QPushButton;
class QTextEdit;
class PictureBox;

class frmHow : public QWidget {
  Q_OBJECT
 public:
  explicit frmHow(QWidget* parent = nullptr);

  PictureBox* Picture1;
  QTextEdit* txtContent;
  QPushButton* lblExit;
  QPushButton* cmdTips;
  QMenuBar* menuBar;

  static QString PlanText();
};
