#pragma once
// The trouble window: a database cannot be used; both exits end the program.
#include <QDialog>

class QLineEdit;
class QTextEdit;
class QPushButton;
class PictureBox;

class frmWrong : public QDialog {
  Q_OBJECT
 public:
  explicit frmWrong(QWidget* parent = nullptr);

  PictureBox* Image1;
  QLineEdit* txtWrong;
  QTextEdit* txtContent;
  QPushButton* lblExit;

  static QString RemediesText();

 protected:
  void reject() override;  // no way out but the exits
  void closeEvent(QCloseEvent* event) override;
};
