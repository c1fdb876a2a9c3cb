#pragma once
// The keyboard tip box shown when a practice or an exam starts.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class frmKey : public QDialog {
  Q_OBJECT
 public:
  explicit frmKey(QWidget* parent = nullptr);
  QGroupBox* Frame1;
  QLabel* SkinLabel1;
  QCheckBox* chkShow;
  QPushButton* cmdOk;

  static QString TipText();
  // Shows the box modally unless the learner switched it off for good.
  static void ShowUnlessNeverKey(QWidget* parent);
};
