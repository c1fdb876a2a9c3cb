#include "Marks.h"

#include <QSqlError>
#include <QSqlQuery>

#include "Database.h"
#include "Questions.h"
#include "app/AppState.h"

namespace marks {

namespace {

const char* column(Mark mark) { return mark == Mark::Wrong ? "isWrong" : "isKnown"; }

}  // namespace

void Set(const QString& quesId, Mark mark, bool value) {
  ap::QuestionBankDb().Exec(QString("update question set %1 = ? where quesid = ?").arg(column(mark)),
                            {value ? 1 : 0, quesId});
}

void MarkAllWrong(const Questions& list) {
  Database& bank = ap::QuestionBankDb();
  bank.Transaction([&] {
    QSqlQuery update(bank.Handle());
    if (!update.prepare("update question set isWrong = 1 where quesid = ?"))
      throw DbError(QStringLiteral("无法更新错题集：") + update.lastError().text());
    for (const Question& q : list) {
      update.bindValue(0, q.QuesID);
      if (!update.exec()) throw DbError(QStringLiteral("无法更新错题集：") + update.lastError().text());
    }
  });
}

void ClearAll(Mark mark) {
  Database& bank = ap::QuestionBankDb();
  bank.Transaction([&] { bank.Exec(QString("update question set %1 = 0").arg(column(mark))); });
}

}  // namespace marks
