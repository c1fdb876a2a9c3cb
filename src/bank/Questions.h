#pragma once
#include <QVector>
#include <optional>

#include "Question.h"

class Database;

// An ordered list of questions addressed from 1 to Count; it owns copies of its items.
class Questions {
 public:
  Question& Add(const Question& question, const QString& key = {});
  Question& Item(int position);
  const Question& Item(int position) const;
  int Count() const { return static_cast<int>(items.size()); }
  void Remove(int position);

  // Picks n questions at random (each pick uniform over those left), removes
  // them from this list and returns them in the order picked. Asked for more
  // than there are, it reports the failure after removing what it could.
  std::optional<Questions> SelectQues(int n);

  // Replaces the saved practice list with this one, in one transaction.
  void SaveToFile() const;
  // The same rows written inside a transaction the caller holds, so they can
  // be stored together with other writes; throws DbError and reports nothing.
  void WriteSavedList(Database& db) const;
  // Rebuilds the saved practice list from the open bank; stops at the first
  // row that fails and returns what it had.
  static Questions LoadFromFile();

  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

 private:
  QVector<Question> items;
};

// Copies of the items of first, then of second.
Questions MergeQuestions(const Questions& first, const Questions& second);

struct Chapter {
  QString ChpID;
  QString ChpName;
  Questions Questions_;
};

class Chapters {
 public:
  Chapter& Add(const QString& chpID, const QString& chpName, const QString& key = {});
  Chapter& Item(int position);
  Chapter& Item(const QString& key);
  int Count() const { return static_cast<int>(items.size()); }
  void Remove(int position);
  auto begin() { return items.begin(); }
  auto end() { return items.end(); }

 private:
  QVector<Chapter> items;
  QVector<QString> keys;
};
