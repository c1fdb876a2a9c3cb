#include "Errors.h"

#include <QLineEdit>

#include "AppState.h"
#include "Seams.h"
#include "WebLinks.h"
#include "settings/KeyBindings.h"
#include "shell/frmWrong.h"

namespace ap {

QString UnknownErrorText() { return QStringLiteral("系统出现未知错误！求助请发信至") + web::SupportEmail; }

static QString orUnknown(const QString& description) {
  return description.isEmpty() ? UnknownErrorText() : description;
}

QString Describe(const std::exception& error) {
  if (auto* app = dynamic_cast<const AppError*>(&error)) return app->description();
  return QString::fromLocal8Bit(error.what());
}

void ReportError(const QString& description) {
  seams::MsgBox(orUnknown(description), QMessageBox::Ok, QMessageBox::Information, "Pellorin");
}

void ShowDbFailure(const QString& description) {
  auto* window = new frmWrong;
  window->setAttribute(Qt::WA_DeleteOnClose);
  const QString line = QStringLiteral("错误：") + orUnknown(description);
  window->txtWrong->setText(line);
  window->txtWrong->setCursorPosition(0);  // the reason starts the line; show its start
  window->txtWrong->setToolTip(line);
  seams::ShowModal(window);
}

void PlaySoundCue(const QString& fileName) {
  if (!SoundOn) return;
  seams::PlayWav(SoundDir + fileName);
}

}  // namespace ap
