#pragma once
// The start splash: shown while start-up runs, then hands over to the bank selection.
#include <QTimer>
#include <QWidget>

class PictureBox;

class frmSplash : public QWidget {
  Q_OBJECT
 public:
  frmSplash();
  PictureBox* Image1;
  QTimer* Timer1;
  void Timer1_Timer();  // the first tick: close, show the bank selection
};
