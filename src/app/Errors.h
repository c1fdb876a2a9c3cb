#pragma once
#include <QString>
#include <stdexcept>

// A failure with a description a person can act on.
class AppError : public std::runtime_error {
 public:
  explicit AppError(const QString& description)
      : std::runtime_error(description.toStdString()), text(description) {}
  QString description() const { return text; }

 private:
  QString text;
};

// A failure of a database file or of a query on it.
class DbError : public AppError {
 public:
  using AppError::AppError;
};

namespace ap {

// The text shown when a failure carries no description.
QString UnknownErrorText();

// The uniform error box; the window that failed stays usable.
void ReportError(const QString& description);

// The trouble window for a database that cannot be used; its exits end the program.
void ShowDbFailure(const QString& description);

// The description of any failure caught: an AppError's own words, else the library's.
QString Describe(const std::exception& error);

// Runs a handler's work and reports a failure with the error box; the window
// stays usable. Returns whether the work finished.
template <typename Work>
bool Reporting(Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    ReportError(Describe(error));
  }
  return false;
}

// Plays one of the cue files of the sound folder when sound is on.
void PlaySoundCue(const QString& fileName);

}  // namespace ap
