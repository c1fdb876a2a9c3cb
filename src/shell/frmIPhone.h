#pragma once
// The phone edition: its screens in turn, with the way to its app-store page.
#include <QDialog>
#include <QPixmap>
#include <array>
#include <functional>

class QPushButton;
class QTextEdit;
class QTimer;
class PictureBox;

class frmIPhone : public QDialog {
  Q_OBJECT
 public:
  explicit frmIPhone(QWidget* parent = nullptr);

  PictureBox* Picture1;
  PictureBox* Image1;  // the screens, one at a time
  PictureBox* Image2;  // the app-store badge
  QTextEdit* txtContent;
  QPushButton* cmdGame;
  QPushButton* lblExit;
  QTimer* Timer1;

  int ShownScreen() const { return shown; }  // 0 … 4

 public slots:
  void Timer1_Timer();

 protected:
  // Only "返回" leaves: neither ESC nor the window manager's close.
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::array<QPixmap, 5> screens;
  int shown = 0;
};

namespace ap {
// Shows the phone edition modally in place of a window, which closes once the
// phone edition is on screen.
void ShowPhoneEditionInstead(const std::function<void()>& closeReplaced);
}  // namespace ap
