#pragma once
// Opens the user database and keeps its two never-show-again flags.
#include <QString>

class Spe {
 public:
  bool Init();  // false after a failure, which opened the trouble window
  void setNeverShow(bool flag);
  void setNeverKey(bool flag);
  bool isNeverShow();
  bool isNeverKey();

 private:
  bool Read(const QString& column);
  void Write(const QString& column, bool flag);
};
