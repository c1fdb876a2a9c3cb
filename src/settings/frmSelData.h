#pragma once
// The bank selection: category and licence class, then both databases open.
#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class PictureBox;

class frmSelData : public QDialog {
  Q_OBJECT
 public:
  frmSelData();

  std::array<PictureBox*, 1> Picture3;
  QListWidget* lstType;
  QComboBox* cboData;
  QComboBox* cboData1;
  QPushButton* cmdCancel;
  QPushButton* cmdOK;

  void lstType_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  // Reads the key row into the bindings; a failure is reported and the rest keep their values.
  void loadInitialShortKey();

 protected:
  void reject() override;  // no control box: only the two buttons leave

 private:
  bool leaving = false;
  QLabel* AddCaption(const QString& text, int left, int top, int width, int height);
};
