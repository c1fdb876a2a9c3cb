// The question bank: queries by licence class, the question lists, saving and
// loading a practice list, and what happens with bad database files.
#include <QLineEdit>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "TestSupport.h"
#include "app/AppState.h"
#include "bank/Database.h"
#include "bank/TranExam.h"
#include "settings/Spe.h"
#include "shell/frmWrong.h"

namespace {

QStringList chapterIds(const Questions& list) {
  QStringList ids;
  for (const Question& q : list)
    if (!ids.contains(q.ChpID)) ids << q.ChpID;
  return ids;
}

Questions numbered(int n) {
  Questions list;
  for (int i = 1; i <= n; ++i) {
    Question q;
    q.QuesID = QString::number(i);
    list.Add(q);
  }
  return list;
}

QString troubleText() {
  for (QDialog* modal : seams::Test().modals)
    if (auto* trouble = qobject_cast<frmWrong*>(modal)) return trouble->txtWrong->text();
  return {};
}

}  // namespace

class TestBank : public QObject {
  Q_OBJECT
 private slots:
  void classesChooseChapters_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("chapters");
    const QStringList common = {"01", "02", "03", "04", "05", "06", "07"};
    QTest::newRow("TYPE1") << "TYPE1" << common;
    QTest::newRow("TYPE2") << "TYPE2" << common + QStringList{"08"};
    QTest::newRow("TYPE3") << "TYPE3" << common + QStringList{"09"};
    QTest::newRow("TYPE4") << "TYPE4" << common + QStringList{"10"};
    QTest::newRow("TYPE6") << "TYPE6" << common.mid(0, 6);
  }
  void classesChooseChapters() {
    QFETCH(QString, type);
    QFETCH(QStringList, chapters);
    TestApp app(type);
    TranExam& bank = ap::theTranExam();
    auto chps = bank.GetAllChps();
    QVERIFY(chps);
    QStringList listed;
    for (const Chapter& c : *chps) listed << c.ChpID;
    QCOMPARE(listed, chapters);
    auto tf = bank.GetAllQuesByType(true);
    auto choice = bank.GetAllQuesByType(false);
    QVERIFY(tf && choice);
    QCOMPARE(chapterIds(*tf), chapters);
    QCOMPARE(chapterIds(*choice), chapters);
    for (const Question& q : *tf) QCOMPARE(q.QuesType, QString("True"));
    for (const Question& q : *choice) QCOMPARE(q.QuesType, QString("False"));
  }

  void bankFileFollowsCategory() {
    TestApp app("TYPE1", true, true, false);
    QCOMPARE(TranExam::BankFileName(), QString("tranr.dat"));
    ap::IsRestoreBank = false;
    QCOMPARE(TranExam::BankFileName(), QString("tranm.dat"));
    ap::IsMotoBank = false;
    QCOMPARE(TranExam::BankFileName(), QString("tran.dat"));
  }

  void chapterCollectionSkipsKnownAndQuotedNamesWork() {
    TestApp app;
    Database& db = ap::QuestionBankDb();
    db.Exec("update question set isKnown = 1 where chpid = '02'");
    db.Exec("update question set isKnown = 1 where quesid = '010001'");
    auto list = ap::theTranExam().GetQuesByChapterCollection(
        QStringList{"法律法规", "交通信号", "安全行车'文明驾驶", ""});
    QVERIFY(list);
    QCOMPARE(chapterIds(*list), (QStringList{"01", "03"}));
    QCOMPARE(list->Count(), 14 + 15);
    QCOMPARE(list->Item(1).QuesID, QString("010002"));
    QCOMPARE(seams::Test().boxes.size(), 1);
    QCOMPARE(seams::Test().boxes[0].text,
             QString("本次没有您需要练习的题目了，您可以在系统设置中清空熟知题后再试一试。"));
    seams::Test().boxes.clear();
    auto none = ap::theTranExam().GetQuesByChapterCollection(QStringList{"", ""});
    QVERIFY(none && none->Count() == 0 && seams::Test().boxes.isEmpty());
  }

  void emptyResultsTellTheLearner() {
    TestApp app;
    auto wrong = ap::theTranExam().GetAllWrongQues();
    QVERIFY(wrong && wrong->Count() == 0);
    QVERIFY(seams::Test().boxes.last().text.startsWith("如果您是Vista系统，请使用兼容模式, 求助请发信至"));
    auto custom = ap::theTranExam().GetCustomQues("没有这个专项'");
    QVERIFY(custom && custom->Count() == 0);
    QVERIFY(seams::Test().boxes.last().text.startsWith("如果您是Vista系统，请使用兼容模式，求助请发信至"));
    QVERIFY(!ap::theTranExam().FindQuesByID("999999"));
    QCOMPARE(seams::Test().boxes.last().text, QString("没有找到题目!"));
    auto topic = ap::theTranExam().GetCustomQues("处罚题");
    QVERIFY(topic && topic->Count() > 0);
    auto focus = ap::theTranExam().GetAllFocusQues();
    QVERIFY(focus && focus->Count() > 0);
  }

  void rowReaderHandlesEmptyContentAndRefusesNulls() {
    TestApp app;
    Database& db = ap::QuestionBankDb();
    db.Exec("update question set content = null where quesid = '010001'");
    db.Exec("update question set content = '' where quesid = '010002'");
    QCOMPARE(ap::theTranExam().FindQuesByID("010001")->Content, QString(""));
    QCOMPARE(ap::theTranExam().FindQuesByID("010002")->Content, QString(""));
    db.Exec("update question set answer = null where quesid = '010003'");
    QVERIFY(!ap::theTranExam().GetAllQuesByType(true));
    QVERIFY(troubleText().startsWith("错误："));
    QVERIFY(troubleText().contains("010003"));
  }

  void selectQuesPicksEachOnce() {
    TestApp app("TYPE1", false, false, false);
    Questions three = numbered(3);
    auto all = three.SelectQues(3);
    QVERIFY(all);
    QCOMPARE(three.Count(), 0);
    QStringList ids;
    for (const Question& q : *all) ids << q.QuesID;
    ids.sort();
    QCOMPARE(ids, (QStringList{"1", "2", "3"}));

    Questions two = numbered(2);
    auto none = two.SelectQues(0);
    QVERIFY(none && none->Count() == 0 && two.Count() == 2);

    Questions five = numbered(5);
    QVERIFY(!five.SelectQues(7));
    QCOMPARE(five.Count(), 0);
    QCOMPARE(seams::Test().boxes.size(), 1);
  }

  void selectQuesIsUniformAndKeepsSurvivorOrder() {
    TestApp app("TYPE1", false, false, false);
    QVector<int> firstPick(4, 0);
    for (int round = 0; round < 4000; ++round) {
      Questions list = numbered(4);
      auto picked = list.SelectQues(2);
      firstPick[picked->Item(1).QuesID.toInt() - 1]++;
      QVERIFY(list.Item(1).QuesID.toInt() < list.Item(2).QuesID.toInt());
    }
    for (int count : firstPick) QVERIFY2(count > 850 && count < 1150, qPrintable(QString::number(count)));
  }

  void mergeCopiesInOrder() {
    TestApp app("TYPE1", false, false, false);
    Questions first = numbered(40), second = numbered(60);
    Questions paper = MergeQuestions(first, second);
    QCOMPARE(paper.Count(), 100);
    QCOMPARE(paper.Item(41).QuesID, QString("1"));
    paper.Item(1).UsrAnswer = "A";
    QCOMPARE(first.Item(1).UsrAnswer, QString());
  }

  void practiceListRoundTrip() {
    TestApp app;
    auto source = ap::theTranExam().GetAllQuesByType(false);
    Questions list;
    for (int i = 1; i <= 3; ++i) list.Add(source->Item(i));
    list.Item(2).UsrAnswer = "C";
    list.Item(2).Answered = true;
    list.SaveToFile();
    Questions loaded = Questions::LoadFromFile();
    QCOMPARE(loaded.Count(), 3);
    QCOMPARE(loaded.Item(2).QuesID, list.Item(2).QuesID);
    QCOMPARE(loaded.Item(2).UsrAnswer, QString("C"));
    QVERIFY(loaded.Item(2).Answered);
    QCOMPARE(loaded.Item(1).UsrAnswer, QString(""));
    QCOMPARE(loaded.Item(3).Content, source->Item(3).Content);

    Questions().SaveToFile();
    QCOMPARE(TestApp::Scalar(ap::UserDb(), "select count(*) from RightQues").toInt(), 0);
    QCOMPARE(Questions::LoadFromFile().Count(), 0);
  }

  void loadStopsAtAQuestionTheBankLacks() {
    TestApp app;
    ap::UserDb().Exec("insert into RightQues values ('010001', 'R', 1), ('099999', '', 0), ('010002', '', 0)");
    Questions loaded = Questions::LoadFromFile();
    QCOMPARE(loaded.Count(), 1);
    QCOMPARE(seams::Test().boxes.last().text, QString("没有找到题目!"));
  }

  void badFilesEndInTheTroubleWindow_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no data folder") << "nofolder" << "找不到数据文件夹";
    QTest::newRow("no bank file") << "nofile" << "找不到数据文件 tran.dat";
    QTest::newRow("truncated") << "truncate" << "已损坏";
    QTest::newRow("random bytes") << "garbage" << "已损坏";
    QTest::newRow("missing table") << "droptable" << "缺少表 focus";
    QTest::newRow("missing column") << "dropcolumn" << "缺少列 isWrong";
  }
  void badFilesEndInTheTroubleWindow() {
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    TestApp app("TYPE1", false, false, false);
    const QString bank = app.DataDir() + "tran.dat";
    if (damage == "nofolder") QDir(app.DataDir()).removeRecursively();
    if (damage == "nofile") QFile::remove(bank);
    if (damage == "truncate") QFile(bank).resize(300);
    if (damage == "garbage") {
      QFile file(bank);
      file.open(QIODevice::WriteOnly);
      file.write(QByteArray(8192, '\x5a'));
    }
    if (damage == "droptable" || damage == "dropcolumn") {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "damage");
      db.setDatabaseName(bank);
      db.open();
      QSqlQuery(db).exec(damage == "droptable" ? "drop table focus" : "alter table question drop column isWrong");
      db.close();
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase("damage");
    }
    QVERIFY(!app.Open());
    QVERIFY2(troubleText().startsWith("错误："), qPrintable(troubleText()));
    QVERIFY2(troubleText().contains(reason), qPrintable(troubleText()));
    QCOMPARE(seams::Test().endRequests, 0);
  }

  void aSecondCopyIsRefused() {
    TestApp app;
    // A second connection stands for a second copy of the program.
    Database second("second");
    QVERIFY_THROWS_EXCEPTION(DbError, second.Open(app.DataDir() + "transt.dat"));
    try {
      second.Open(app.DataDir() + "tran.dat");
      QFAIL("opened a locked bank");
    } catch (const DbError& e) {
      QVERIFY(e.description().contains("另一个运行中的本程序"));
    }
    QCOMPARE(ap::theTranExam().GetAllQuesByType(true)->Count(), 42);
  }

  void neverShowFlagsPersist() {
    TestApp app;
    Spe& spe = ap::theSpe();
    QVERIFY(!spe.isNeverKey() && !spe.isNeverShow());
    spe.setNeverKey(true);
    QVERIFY(spe.isNeverKey() && !spe.isNeverShow());
    spe.setNeverShow(true);
    spe.setNeverKey(false);
    QVERIFY(!spe.isNeverKey() && spe.isNeverShow());
  }

  void transactionIsAllOrNothing() {
    TestApp app;
    Database& db = ap::UserDb();
    try {
      db.Transaction([&] {
        db.Exec("insert into grade values ('t', 'd', 1)");
        db.Exec("insert into nosuchtable values (1)");
      });
      QFAIL("no failure");
    } catch (const DbError&) {
    }
    QCOMPARE(TestApp::Scalar(db, "select count(*) from grade").toInt(), 0);
  }
};

QTEST_MAIN(TestBank)
#include "test_bank.moc"
