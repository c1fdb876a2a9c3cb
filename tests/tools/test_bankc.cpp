// The bank compiler refuses a faulty bank, and an upgrade keeps the learner's marks.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

struct Run {
  int code;
  QString output;
};

Run bankc(const QStringList& args) {
  QProcess process;
  process.start(BANKC_PATH, args);
  process.waitForFinished(60000);
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

// A copy of the fixture car bank with one record appended or the text changed.
QString bankWith(const QTemporaryDir& dir, const QString& extra, const QString& from = {}, const QString& to = {}) {
  const QString folder = dir.path() + "/car";
  QDir().mkpath(folder);
  QFile::copy(FIXTURE_SOURCE "/car/chapters.txt", folder + "/chapters.txt");
  QFile in(FIXTURE_SOURCE "/car/fixture.q");
  in.open(QIODevice::ReadOnly);
  QString text = QString::fromUtf8(in.readAll());
  if (!from.isEmpty()) text.replace(from, to);
  QFile out(folder + "/fixture.q");
  out.open(QIODevice::WriteOnly);
  out.write((text + "\n" + extra).toUtf8());
  return folder;
}

QVariant scalar(const QString& file, const QString& sql) {
  QVariant value;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
    db.setDatabaseName(file);
    db.open();
    QSqlQuery query(db);
    if (query.exec(sql) && query.next()) value = query.value(0);
  }
  QSqlDatabase::removeDatabase("check");
  return value;
}

}  // namespace

class TestBankc : public QObject {
  Q_OBJECT
 private slots:
  void refusesFaultyBanks_data() {
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    const QString tf = "[019001]\nchp: 01\ntype: tf\nanswer: %1\ntext: 新的判断题。\nbasis: 测试\n";
    QTest::newRow("tf answered A") << tf.arg("A") << "" << "" << "R or W";
    QTest::newRow("choice lacks D") << "[017001]\nchp: 01\ntype: choice\nanswer: A\ntext: 新题？\nA: 甲\nB: 乙\nC: 丙\nbasis: 测试\n"
                                    << "" << "" << "option D missing";
    QTest::newRow("choice answered R") << "[017001]\nchp: 01\ntype: choice\nanswer: R\ntext: 新题？\nA: 甲\nB: 乙\nC: 丙\nD: 丁\nbasis: 测试\n"
                                       << "" << "" << "A, B, C or D";
    QTest::newRow("id repeats") << QString(tf).arg("R").replace("019001", "010001") << "" << "" << "id 010001 repeats";
    QTest::newRow("text repeats") << QString(tf).arg("R").replace("新的判断题。", "第01章判断题1：这是一道测试用的判断题。")
                                  << "" << "" << "text repeats";
    QTest::newRow("unknown chapter") << QString(tf).arg("R").replace("chp: 01", "chp: 11").replace("019001", "119001")
                                     << "" << "" << "unknown chapter";
    QTest::newRow("picture not drawn") << "[018001]\nchp: 01\ntype: tf\nanswer: R\ntext: 图中标志？\nbasis: 测试\npic: sign x\n"
                                       << "" << "" << "was not drawn";
    // Read as a restoration bank, the fixture's chapters 01–06 hold too few questions for a paper.
    QTest::newRow("class too small") << "" << "recover" << "" << "class restoration has 36 true/false";
  }
  void refusesFaultyBanks() {
    QFETCH(QString, extra);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/pictures");
    const QString folder = from == "recover" ? bankWith(dir, extra) : bankWith(dir, extra, from, to);
    const QString kind = from == "recover" ? "recover" : "car";
    const Run run = bankc({"bank", folder, kind, dir.path() + "/tran.dat", dir.path() + "/pictures"});
    QVERIFY2(run.code != 0, qPrintable(run.output));
    QVERIFY2(run.output.contains(message), qPrintable(run.output));
    QVERIFY(!QFile::exists(dir.path() + "/tran.dat"));
  }

  void refusesAPictureNoQuestionUses() {
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/pictures");
    QFile(dir.path() + "/pictures/010001.jpg").open(QIODevice::WriteOnly);
    const Run run = bankc({"bank", bankWith(dir, ""), "car", dir.path() + "/tran.dat", dir.path() + "/pictures"});
    QVERIFY(run.code != 0 && run.output.contains("belongs to no question"));
  }

  void upgradeKeepsMarksAndAddsQuestions() {
    QTemporaryDir dir;
    const QString installed = dir.path() + "/tran.dat";
    QVERIFY(bankc({"bank", bankWith(dir, ""), "car", installed}).code == 0);
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "mark");
      db.setDatabaseName(installed);
      db.open();
      QSqlQuery(db).exec("update question set isWrong = 1 where quesid = '010001'");
      QSqlQuery(db).exec("update question set isKnown = 1 where quesid = '010002'");
      db.close();
    }
    QSqlDatabase::removeDatabase("mark");

    QTemporaryDir newer;
    const QString built = newer.path() + "/tran.dat";
    const QString added = "[019001]\nchp: 01\ntype: tf\nanswer: R\ntext: 新版本增加的判断题。\nbasis: 测试\n";
    QVERIFY(bankc({"bank", bankWith(newer, added), "car", built}).code == 0);
    const Run run = bankc({"upgrade", built, installed});
    QVERIFY2(run.code == 0 && run.output.contains("marks kept"), qPrintable(run.output));
    QCOMPARE(scalar(installed, "select count(*) from question where quesid = '019001'").toInt(), 1);
    QCOMPARE(scalar(installed, "select isWrong from question where quesid = '010001'").toInt(), 1);
    QCOMPARE(scalar(installed, "select isKnown from question where quesid = '010002'").toInt(), 1);
    QCOMPARE(scalar(installed, "select count(*) from question where isWrong = 1 or isKnown = 1").toInt(), 2);
    // A second upgrade with the same build changes nothing.
    QVERIFY(bankc({"upgrade", built, installed}).output.isEmpty());
  }
};

QTEST_MAIN(TestBankc)
#include "test_bankc.moc"
