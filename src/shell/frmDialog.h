#pragma once
// "联系我们": the maker's web site, with a button that goes there.
#include <QDialog>

class QLabel;
class QPushButton;
class PictureBox;

class frmDialog : public QDialog {
  Q_OBJECT
 public:
  explicit frmDialog(QWidget* parent = nullptr);

  PictureBox* Image1;
  QLabel* lblTitle;
  QLabel* lblContent;
  QPushButton* cmdOk;
};
