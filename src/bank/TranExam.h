#pragma once
// The gateway between the windows and the open question bank: turns queries
// into Questions and Chapters. It holds no state of its own.
#include <QHash>
#include <QString>
#include <optional>

#include "Questions.h"

class TranExam {
 public:
  // Opens the bank file of the chosen category; failures open the trouble window.
  bool Init();  // false after a failure, which opened the trouble window

  std::optional<Questions> GetQuesByChapterCollection(const QStringList& names);
  template <size_t N>
  std::optional<Questions> GetQuesByChapterCollection(const std::array<QString, N>& names) {
    return GetQuesByChapterCollection(QStringList(names.begin(), names.end()));
  }
  std::optional<Questions> GetAllWrongQues();
  std::optional<Questions> GetCustomQues(const QString& setName);
  std::optional<Questions> GetAllFocusQues();
  std::optional<Questions> GetAllQuesByType(bool trueFalse);
  std::optional<Chapters> GetAllChps();
  // No question when the id is not in the bank (after telling the learner) or on failure.
  std::optional<Question> FindQuesByID(const QString& quesId);

  // The questions of many ids at once, by id; ids the bank lacks are simply absent.
  std::optional<QHash<QString, Question>> FindQuesByIDs(const QStringList& ids);

  // The bank file name for the chosen category.
  static QString BankFileName();
  // The chapter condition of the licence class (on the question or chapter table).
  static QString ChapterCondition();

 private:
  template <typename Work>
  auto Guard(Work work) -> decltype(std::optional(work()));
};
