#include "Questions.h"

#include "TranExam.h"

#include <QSqlError>
#include <QSqlQuery>
#include "app/AppState.h"
#include "app/Errors.h"
#include "app/Seams.h"
#include "bank/Database.h"

bool Question::IsTrueFalse() const {
  const QString text = QuesType.trimmed();
  if (text.compare("True", Qt::CaseInsensitive) == 0) return true;
  if (text.compare("False", Qt::CaseInsensitive) == 0) return false;
  bool numeric = false;
  const double value = text.toDouble(&numeric);
  if (numeric) return value != 0;
  throw AppError(QString("题目 %1 的题型“%2”无法识别。").arg(QuesID, QuesType));
}

Question& Questions::Add(const Question& question, const QString&) {
  items.append(question);
  return items.last();
}

static void checkPosition(int position, int count) {
  if (position < 1 || position > count)
    throw AppError(QString("题目序号 %1 超出范围（共 %2 题）。").arg(position).arg(count));
}

Question& Questions::Item(int position) {
  checkPosition(position, Count());
  return items[position - 1];
}

const Question& Questions::Item(int position) const {
  checkPosition(position, Count());
  return items[position - 1];
}

void Questions::Remove(int position) {
  checkPosition(position, Count());
  items.remove(position - 1);
}

std::optional<Questions> Questions::SelectQues(int n) {
  // Swap-and-pop over an index table keeps every pick uniform over the
  // questions left, like removing from the middle, but in linear time; the
  // survivors keep their order.
  const int count = Count();
  const int picks = std::min(std::max(n, 0), count);
  QVector<int> left(count);
  for (int i = 0; i < count; ++i) left[i] = i;
  QVector<bool> taken(count, false);
  Questions result;
  result.items.reserve(picks);
  int remaining = count;
  for (int k = 0; k < picks; ++k) {
    const int slot = std::min(static_cast<int>(seams::RandomUniform() * remaining), remaining - 1);
    const int chosen = left[slot];
    left[slot] = left[remaining - 1];
    --remaining;
    taken[chosen] = true;
    result.items.append(items[chosen]);
  }
  QVector<Question> kept;
  kept.reserve(count - picks);
  for (int i = 0; i < count; ++i)
    if (!taken[i]) kept.append(std::move(items[i]));
  items = std::move(kept);
  if (n > count) {
    ap::ReportError(QString("题目数量不足：要抽取 %1 道题，只有 %2 道。").arg(n).arg(count));
    return std::nullopt;
  }
  return result;
}

void Questions::SaveToFile() const {
  try {
    Database& db = ap::UserDb();
    db.Transaction([&] { WriteSavedList(db); });
  } catch (const AppError& e) {
    ap::ReportError(e.description());
  }
}

void Questions::WriteSavedList(Database& db) const {
  db.Exec("delete from RightQues");
  QSqlQuery insert(db.Handle());
  if (!insert.prepare("insert into RightQues (quesId, usrAnswer, Answered) values (?, ?, ?)"))
    throw DbError("保存练习记录失败：" + insert.lastError().text());
  for (const Question& q : items) {
    insert.bindValue(0, q.QuesID);
    insert.bindValue(1, q.UsrAnswer.isNull() ? QString("") : q.UsrAnswer);
    insert.bindValue(2, q.Answered ? 1 : 0);
    if (!insert.exec()) throw DbError("保存练习记录失败：" + insert.lastError().text());
  }
}

Questions Questions::LoadFromFile() {
  Questions list;
  try {
    Recordset saved(ap::UserDb(), "select * from RightQues order by rowid");
    TranExam lookup;  // a gateway of its own, as the list may be rebuilt anywhere
    // One lookup for the whole list; a question the bank lacks is then asked
    // for on its own, which tells the learner, and the loading stops there.
    QStringList ids;
    for (saved.MoveFirst(); !saved.IsEOF(); saved.MoveNext()) ids << saved.Value("quesId").toString();
    const auto bank = lookup.FindQuesByIDs(ids);
    if (!bank) return list;
    for (saved.MoveFirst(); !saved.IsEOF(); saved.MoveNext()) {
      const QString id = saved.Text("quesId");
      std::optional<Question> found = bank->contains(id) ? bank->value(id) : lookup.FindQuesByID(id);
      if (!found) break;
      found->UsrAnswer = saved.Text("usrAnswer");
      found->Answered = saved.Bool("Answered");
      list.Add(*found);
    }
  } catch (const AppError&) {
    // What was loaded so far is returned.
  }
  return list;
}

Questions MergeQuestions(const Questions& first, const Questions& second) {
  Questions merged;
  for (const Question& q : first) merged.Add(q);
  for (const Question& q : second) merged.Add(q);
  return merged;
}

Chapter& Chapters::Add(const QString& chpID, const QString& chpName, const QString& key) {
  items.append(Chapter{chpID, chpName, {}});
  keys.append(key);
  return items.last();
}

Chapter& Chapters::Item(int position) {
  checkPosition(position, Count());
  return items[position - 1];
}

Chapter& Chapters::Item(const QString& key) {
  const int index = keys.indexOf(key);
  if (key.isEmpty() || index < 0) throw AppError(QString("找不到章节“%1”。").arg(key));
  return items[index];
}

void Chapters::Remove(int position) {
  checkPosition(position, Count());
  items.remove(position - 1);
  keys.remove(position - 1);
}
