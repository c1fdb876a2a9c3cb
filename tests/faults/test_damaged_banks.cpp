// Damaged question banks: truncated at random lengths, random bytes changed, a
// table or a column missing, nulls in columns every question needs. On each
// damaged copy the program opens the bank and runs every query of the bank
// gateway; each run ends in the trouble window ("错误：…") or gets through
// with only the program's own messages, and never crashes or hangs. A fixed
// seed makes the cases the same on every run.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <random>

#include "TestSupport.h"
#include "app/AppState.h"
#include "bank/Database.h"
#include "bank/TranExam.h"
#include "settings/Spe.h"
#include "shell/frmWrong.h"

namespace {

struct Bank {
  const char* name;
  const char* file;
  const char* type;
  bool moto, restore;
};
const Bank kBanks[] = {{"car", "tran.dat", "TYPE1", false, false},
                       {"moto", "tranm.dat", "TYPE5", true, false},
                       {"recover", "tranr.dat", "TYPE6", false, true}};

// The messages the bank gateway shows when a query finds nothing.
bool IsProgramMessage(const QString& text) {
  return text == QStringLiteral("本次没有您需要练习的题目了，您可以在系统设置中清空熟知题后再试一试。") ||
         text == QStringLiteral("没有找到题目!") || text == QStringLiteral("没有找到章!") ||
         text.startsWith(QStringLiteral("如果您是Vista系统，请使用兼容模式"));
}

const QStringList kRequired = {"question.QuesID", "question.ChpID",   "question.Content", "question.QuesType",
                               "question.Answer", "question.HasPic",  "question.isKnown", "question.isWrong",
                               "chapter.ChpID",   "chapter.ChpName",  "custom.quesid",    "custom.setname",
                               "focus.quesid"};
// A null here in a question or chapter the queries read cannot be shown: it
// must end in the trouble window. Other nulls leave the row out of a list.
const QStringList kNeverNull = {"question.QuesID", "question.ChpID",  "question.QuesType",
                                "question.Answer", "question.HasPic", "chapter.ChpName"};
// The first question of chapter 01 (in every licence class) gets the null.
const QString kNullRow = "(select min(rowid) from question where chpid = '01')";

void RunSql(const QString& path, const QStringList& statements) {
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "damage");
    db.setDatabaseName(path);
    QVERIFY(db.open());
    for (const QString& sql : statements) {
      QSqlQuery query(db);
      QVERIFY2(query.exec(sql), qPrintable(sql + ": " + query.lastError().text()));
    }
    db.close();
  }
  QSqlDatabase::removeDatabase("damage");
}

// How a run on a damaged copy ended.
struct Run {
  QString troubleAt;  // the step that opened the trouble window; empty when none did
  QString trouble;    // its text
  QStringList messages;
};

class Runner {
 public:
  Run run;

  // One step of the program; false once the trouble window is open, as the
  // program ends there.
  template <typename Query>
  bool Step(const QString& name, Query query) {
    const int modalsBefore = seams::Test().modals.size();
    bool answered = false;
    try {
      answered = query();
    } catch (const std::exception& e) {
      QTest::qFail(qPrintable(name + " let an exception out: " + e.what()), __FILE__, __LINE__);
      return false;
    }
    const QList<QDialog*>& modals = seams::Test().modals;
    if (modals.size() > modalsBefore) {
      auto* trouble = qobject_cast<frmWrong*>(modals.last());
      run.troubleAt = name;
      run.trouble = trouble ? trouble->txtWrong->text() : QString("a window that is not the trouble window");
      return false;
    }
    if (!answered) {
      QTest::qFail(qPrintable(name + " failed without the trouble window"), __FILE__, __LINE__);
      return false;
    }
    return true;
  }
};

// The bank selection's opening, then every query of the gateway.
Run RunTheProgram() {
  Runner r;
  TranExam& bank = ap::theTranExam();
  if (!r.Step("the user database", [] { return ap::theSpe().Init(); })) return r.run;
  if (!r.Step("the bank opener", [&] { return bank.Init(); })) return r.run;
  QStringList names;
  if (!r.Step("GetAllChps", [&] {
        auto chapters = bank.GetAllChps();
        if (chapters)
          for (const Chapter& c : *chapters) names << c.ChpName;
        return chapters.has_value();
      }))
    return r.run;
  const auto found = [](auto result) { return result.has_value(); };
  if (!r.Step("GetQuesByChapterCollection", [&] { return found(bank.GetQuesByChapterCollection(names)); }) ||
      !r.Step("GetAllQuesByType(true)", [&] { return found(bank.GetAllQuesByType(true)); }) ||
      !r.Step("GetAllQuesByType(false)", [&] { return found(bank.GetAllQuesByType(false)); }) ||
      !r.Step("GetAllWrongQues", [&] { return found(bank.GetAllWrongQues()); }) ||
      !r.Step("GetCustomQues", [&] { return found(bank.GetCustomQues(QStringLiteral("处罚题"))); }) ||
      !r.Step("GetAllFocusQues", [&] { return found(bank.GetAllFocusQues()); }))
    return r.run;
  // 010001 is the question that the null cases change. Not found is an
  // answer too: it tells the learner so.
  for (const QString& id : {"010001", "020002"})
    if (!r.Step("FindQuesByID " + id, [&] {
          bank.FindQuesByID(id);
          return true;
        }))
      return r.run;
  return r.run;
}

}  // namespace

class TestDamagedBanks : public QObject {
  Q_OBJECT
  std::map<QString, int> outcomes;  // how the runs ended, for the report

 private slots:
  void damagedBankEndsInTheTroubleWindowOrRuns_data() {
    QTest::addColumn<int>("bank");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("mustFail");
    std::mt19937 random(20261213);
    TestApp app("TYPE1", false, false, false);
    for (int b = 0; b < 3; ++b) {
      const qint64 size = QFileInfo(app.DataDir() + kBanks[b].file).size();
      const auto row = [&](const QString& damage, bool mustFail) {
        QTest::addRow("%s %s", kBanks[b].name, qPrintable(damage)) << b << damage << mustFail;
      };
      for (int i = 0; i < 40; ++i)
        row(QString("truncate %1").arg(std::uniform_int_distribution<qint64>(0, size - 1)(random)), false);
      for (int i = 0; i < 40; ++i) row(QString("flip %1 anywhere").arg(random()), false);
      for (int i = 0; i < 6; ++i) row(QString("flip %1 header").arg(random()), false);
      for (const char* table : {"question", "chapter", "custom", "focus"}) row(QString("drop %1").arg(table), true);
    }
    for (const QString& column : kRequired) {
      QTest::addRow("car no %s", qPrintable(column)) << 0 << "dropcolumn " + column << true;
      for (const char* rows : {"one", "all"})
        QTest::addRow("car null %s in %s", qPrintable(column), rows)
            << 0 << QString("null %1 %2").arg(column, rows) << kNeverNull.contains(column);
    }
  }

  void damagedBankEndsInTheTroubleWindowOrRuns() {
    QFETCH(int, bank);
    QFETCH(QString, damage);
    QFETCH(bool, mustFail);
    const Bank& b = kBanks[bank];
    TestApp app(b.type, b.moto, b.restore, false);
    const QString path = app.DataDir() + b.file;
    const QStringList words = damage.split(' ');
    if (words[0] == "truncate") {
      QVERIFY(QFile(path).resize(words[1].toLongLong()));
    } else if (words[0] == "flip") {
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadWrite));
      QByteArray bytes = file.readAll();
      std::mt19937 random(words[1].toUInt());
      const qint64 span = words[2] == "header" ? 100 : bytes.size();
      const int count = std::uniform_int_distribution<int>(1, 8)(random);
      for (int i = 0; i < count; ++i) {
        const qint64 at = std::uniform_int_distribution<qint64>(0, span - 1)(random);
        bytes[at] = static_cast<char>(bytes[at] ^ std::uniform_int_distribution<int>(1, 255)(random));
      }
      file.seek(0);
      file.write(bytes);
    } else if (words[0] == "drop") {
      RunSql(path, {"drop table " + words[1]});
    } else if (words[0] == "dropcolumn") {
      const QStringList place = words[1].split('.');
      // Renamed rather than dropped: an indexed column, or a table's only one, cannot be dropped.
      RunSql(path, {QString("alter table %1 rename column %2 to gone").arg(place[0], place[1])});
    } else if (words[0] == "null") {
      const QStringList place = words[1].split('.');
      const bool one = words[2] == "one";
      QString where = "1";
      if (one) where = place[0] == "question" ? "rowid = " + kNullRow
                       : place[0] == "chapter" ? QString("chpid = '01'")
                                               : QString("rowid = (select min(rowid) from %1)").arg(place[0]);
      RunSql(path, {QString("update %1 set %2 = null where %3").arg(place[0], place[1], where)});
    }
    if (QTest::currentTestFailed()) return;

    QElapsedTimer took;
    took.start();
    const Run run = RunTheProgram();
    if (QTest::currentTestFailed()) return;
    QVERIFY2(took.elapsed() < 5000, qPrintable(QString("took %1 ms").arg(took.elapsed())));
    for (const seams::ShownBox& box : seams::Test().boxes)
      QVERIFY2(IsProgramMessage(box.text), qPrintable("a message the program does not have: " + box.text));
    if (!run.troubleAt.isEmpty())
      QVERIFY2(run.trouble.startsWith(QStringLiteral("错误：")), qPrintable(run.troubleAt + ": " + run.trouble));
    QVERIFY2(!mustFail || !run.troubleAt.isEmpty(), "the damage went unnoticed");
    QVERIFY2(run.troubleAt != "the user database", qPrintable(run.trouble));
    const QString step = run.troubleAt.startsWith("FindQuesByID") ? "FindQuesByID" : run.troubleAt;
    outcomes[words[0] + (step.isEmpty() ? ": ran through" : ": trouble window at " + step)]++;
    qDeleteAll(seams::Test().modals);
    seams::Test().modals.clear();
  }

  void cleanupTestCase() {
    for (const auto& [outcome, count] : outcomes) qInfo().noquote() << count << outcome;
  }
};

int main(int argc, char** argv) {
  // A hang on one damaged copy fails that case instead of the whole run.
  qputenv("QTEST_FUNCTION_TIMEOUT", "30000");
  QApplication app(argc, argv);
  TestDamagedBanks test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_damaged_banks.moc"
