#pragma once
// Chooses the special topic of a special-topic practice.
#include <QWidget>

class QPushButton;
class PictureBox;

class frmCustomSel : public QWidget {
  Q_OBJECT
 public:
  frmCustomSel();

  PictureBox* Picture1;
  QPushButton* cmdPublish;
  QPushButton* cmdTime;
  QPushButton* cmdDistance;
  QPushButton* cmdSpeed;
  QPushButton* lblExit;
  PictureBox* picMain;

  // Starts special-topic practice on one set of the bank's topic table.
  void StartTopic(const QString& setName);
  void lblExit_Click();
};
