#pragma once
// The About window: the splash picture for five seconds.
#include <QWidget>

class QTimer;
class PictureBox;

class frmSplash2 : public QWidget {
  Q_OBJECT
 public:
  explicit frmSplash2(QWidget* parent = nullptr);

  PictureBox* Image1;
  QTimer* Timer1;

 public slots:
  void Timer1_Timer();
};
