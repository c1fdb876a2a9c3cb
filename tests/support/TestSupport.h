#pragma once
// A temporary application folder with fresh copies of the fixture databases,
// opened as the program opens them, and the seams in test mode.
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include "app/Seams.h"

class Database;

class TestApp {
 public:
  // bankType "TYPE1"…"TYPE6"; moto and restore choose the bank file as the selection does.
  explicit TestApp(const QString& bankType = "TYPE1", bool moto = false, bool restore = false,
                   bool open = true);
  ~TestApp();

  QString Folder() const { return dir.path(); }
  QString DataDir() const;
  // Opens both databases and loads the key bindings; false if either failed.
  bool Open();
  void Close();

  // One value of a query on a database.
  static QVariant Scalar(Database& db, const QString& sql, const QVariantList& params = {});

 private:
  QTemporaryDir dir;
};
