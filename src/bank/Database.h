#pragma once
// A database file opened once for the whole run, held exclusively so that a
// second running copy of the program cannot use it, and the result sets the
// windows read and edit it through.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <map>

#include "app/Errors.h"

class Database {
 public:
  explicit Database(QString connectionName);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Opens the file read-write and takes its lock. Throws DbError with a reason
  // a person can act on: missing file, locked by another copy, not a database.
  void Open(const QString& path);
  // Throws DbError when a table or one of its columns is missing.
  void RequireColumns(const QString& table, const QStringList& columns);
  bool IsOpen() const;
  void Close();
  QString Path() const { return path; }

  // Runs one statement with bound values; returns the rows changed.
  int Exec(const QString& sql, const QVariantList& params = {});
  // Runs a select and hands over each row in turn, without keeping the rows:
  // for reading many rows quickly.
  void Stream(const QString& sql, const QVariantList& params, const std::function<void(const QSqlQuery&)>& row);
  // Runs work in one transaction: all of it is stored, or none of it.
  void Transaction(const std::function<void()>& work);
  QSqlDatabase Handle();

 private:
  QString name;
  QString path;
};

// A result set that starts on its first row. Rows are read at once, so the set
// never holds the database busy; an editable set (OpenTable) writes each
// Update straight back by the row's rowid.
class Recordset {
 public:
  // A read-only result of any select.
  Recordset(Database& db, const QString& sql, const QVariantList& params = {});
  // An editable result of "select * from table [where …]".
  static Recordset OpenTable(Database& db, const QString& table, const QString& where = {},
                             const QVariantList& params = {});

  bool IsEOF() const { return current >= rows.size(); }
  void MoveFirst() { current = 0; }
  void MoveNext() { if (!IsEOF()) ++current; }
  int RecordCount() const { return static_cast<int>(rows.size()); }

  QVariant Value(const QString& column) const;  // null stays null
  QVariant ValueAt(int index) const { return IsEOF() ? QVariant() : rows[current].value(index); }
  QString Text(const QString& column) const;    // a null is an error
  bool Bool(const QString& column) const;       // a null is an error
  int Int(const QString& column) const;         // a null is an error
  int FieldSize(const QString& column) const;   // 0 for empty or null

  void Edit();
  void AddNew();
  void SetValue(const QString& column, const QVariant& value);
  void Update();
  void Delete();
  void Close() { rows.clear(); }

 private:
  Recordset(Database& db) : db(&db) {}
  void Load(const QString& sql, const QVariantList& params);
  int ColumnIndex(const QString& column) const;
  const QVariant& Cell(const QString& column) const;

  Database* db;
  QString table;           // empty for read-only sets
  QStringList columns;     // without the rowid
  QVector<QVariantList> rows;
  QVector<qint64> rowids;
  int current = 0;
  enum class Mode { None, Edit, AddNew } mode = Mode::None;
  std::map<int, QVariant> pending;
};
