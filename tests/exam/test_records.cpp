// The grade records window: one padded row per stored grade, in stored order,
// nothing at all for an empty table, and the rows read so far when one fails.
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "TestSupport.h"
#include "app/AppState.h"
#include "app/WebLinks.h"
#include "bank/Database.h"
#include "exam/frmViewRecord.h"
#include "settings/KeyBindings.h"
#include "shell/CommonMenu.h"

namespace {

void AddGrade(const QVariant& time, const QVariant& duration, const QVariant& grade) {
  ap::UserDb().Exec("insert into grade (time, duration, grade) values (?, ?, ?)", {time, duration, grade});
}

frmViewRecord* OpenRecords() {
  ap::ShowRecords(nullptr);
  return qobject_cast<frmViewRecord*>(seams::Test().modals.value(0));
}

QStringList Rows(frmViewRecord* window) {
  QStringList rows;
  for (int i = 0; i < window->lstResult->count(); ++i) rows << window->lstResult->item(i)->text();
  return rows;
}

QString Spaces(int n) { return QString(n, ' '); }

}  // namespace

class TestRecords : public QObject {
  Q_OBJECT
  std::unique_ptr<TestApp> app;

 private slots:
  void init() {
    app = std::make_unique<TestApp>();
    ap::SoundOn = true;
  }
  void cleanup() {
    for (QPointer<QDialog> modal : seams::Test().modals) delete modal.data();
    app.reset();
  }

  void emptyTableGivesAnEmptyListAndNoMessage() {
    frmViewRecord* window = OpenRecords();
    QVERIFY(window);
    QVERIFY(window->isModal());
    QCOMPARE(window->windowTitle(), ap::AppTitle);
    QCOMPARE(window->lstResult->count(), 0);
    QVERIFY(seams::Test().boxes.isEmpty());
  }

  void rowsArePaddedInStoredOrder() {
    // Stored out of date order on purpose: the list keeps the table's order.
    AddGrade("2026-12-03 20:41:07", " 44分钟 60秒", 0);
    AddGrade("2026-12-01 09:15:30", " 0分钟 11秒", 95);
    AddGrade("2026-12-02 18:02:59", " 27分钟 3秒", 100);
    frmViewRecord* window = OpenRecords();
    QCOMPARE(Rows(window),
             QStringList({"2026-12-03 20:41:07" + Spaces(8) + " 44分钟 60秒" + Spaces(16) + "0",
                          "2026-12-01 09:15:30" + Spaces(8) + " 0分钟 11秒" + Spaces(17) + "95",
                          "2026-12-02 18:02:59" + Spaces(8) + " 27分钟 3秒" + Spaces(17) + "100"}));
    QVERIFY(seams::Test().boxes.isEmpty());
  }

  void paddingNeverGoesNegative() {
    const QString longTime = QString(30, '9');
    QCOMPARE(frmViewRecord::RecordRow(longTime, "d", "7"), longTime + "d" + Spaces(24) + "7");
  }

  void aFailedRowKeepsTheRowsBeforeIt() {
    AddGrade("2026-12-01 09:15:30", " 0分钟 11秒", 95);
    AddGrade("2026-12-01 10:00:00", QVariant(), 80);
    AddGrade("2026-12-01 11:00:00", " 30分钟 1秒", 91);
    frmViewRecord* window = OpenRecords();
    QCOMPARE(window->lstResult->count(), 1);
    QCOMPARE(seams::Test().boxes.size(), 1);
    QCOMPARE(seams::Test().boxes.first().icon, QMessageBox::Information);
    QVERIFY(!seams::Test().boxes.first().text.isEmpty());
    QVERIFY(window->isVisible());  // the window stays usable
  }

  void buttonsUploadAndClose() {
    frmViewRecord* window = OpenRecords();
    QTest::mouseClick(window->cmdUpload, Qt::LeftButton);
    QCOMPARE(seams::Test().urls, QStringList{web::GradesPage});
    QVERIFY(window->isVisible());
    QPointer<frmViewRecord> alive = window;
    seams::Test().modals.clear();  // the window deletes itself on close
    QTest::mouseClick(window->cmdOK, Qt::LeftButton);
    QVERIFY(!alive || !alive->isVisible());
    const QString click = ap::SoundDir + "clickerx.wav";
    QCOMPARE(seams::Test().sounds, QStringList({click, click}));
  }
};

QTEST_MAIN(TestRecords)
#include "test_records.moc"
