#pragma once
// Chooses between continuing the saved random practice and a new one.
#include <QWidget>

class QPushButton;
class PictureBox;

class frmRandSel : public QWidget {
  Q_OBJECT
 public:
  frmRandSel();

  PictureBox* Picture2;
  QPushButton* cmdNew;
  QPushButton* cmdContinue;
  QPushButton* cmdCancel;
  PictureBox* Picture1;

  void cmdNew_Click();
  void cmdContinue_Click();
  void cmdCancel_Click();

 private:
  void OfferSavedPractice();
};
