// Proportional scaling of a window's controls, driven on small stand-in windows.
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "TestSupport.h"
#include "exam/frmMain.h"
#include "layout/Module1.h"
#include "practice/frmRandomPris.h"

using namespace ap;

namespace {

// A window of 400 × 300 pixels (6000 × 4500 twips) with a button, a frame
// holding a check button, and a button parked far to the left.
struct Sample {
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  QPushButton* button;
  QGroupBox* frame;
  QPushButton* inFrame;
  QPushButton* parked;

  explicit Sample(const QString& name, QSize size = {400, 300}) {
    window->setObjectName(name);
    window->resize(size);
    button = add<QPushButton>(window.get(), "cmdOne", {20, 30, 100, 40});
    frame = add<QGroupBox>(window.get(), "Frame1", {200, 100, 150, 120});
    inFrame = add<QPushButton>(frame, "cmdInner", {10, 20, 60, 30});
    parked = add<QPushButton>(window.get(), "cmdParked", {-4800, 10, 50, 20});
  }
  template <class W>
  static W* add(QWidget* parent, const char* name, QRect place) {
    auto* widget = new W(parent);
    widget->setObjectName(name);
    widget->setGeometry(place);
    return widget;
  }
  void resizeTo(int width, int height) {
    window->resize(width, height);
    ResizeAll(window.get());
  }
};

const ScaleRecord* controlRecord(const QString& form, const QString& name, int index = 0) {
  for (const ScaleRecord& r : ControlRecords())
    if (r.FormName == form && r.Name == name && r.Index == index) return &r;
  return nullptr;
}

}  // namespace

class ScalingTest : public QObject {
  Q_OBJECT
 private slots:
  void firstResizeRecordsAndKeepsEverything() {
    Sample s("winFirst");
    ResizeAll(s.window.get());
    QCOMPARE(s.button->geometry(), QRect(20, 30, 100, 40));
    QCOMPARE(s.inFrame->geometry(), QRect(10, 20, 60, 30));
    QCOMPARE(HorizontalScale(s.window.get()), 100);
    const ScaleRecord* button = controlRecord("winFirst", "cmdOne");
    QVERIFY(button);
    QCOMPARE(button->Left, 300);
    QCOMPARE(button->Width, 1500);
    const auto window = std::find_if(WindowRecords().begin(), WindowRecords().end(),
                                     [](const ScaleRecord& r) { return r.Name == "winFirst"; });
    QVERIFY(window != WindowRecords().end());
    QCOMPARE(window->ScaleWidth, 6000);
    QCOMPARE(window->ScaleHeight, 4500);
  }

  void doublingWidthDoublesLeftsAndWidthsOnly() {
    Sample s("winDouble");
    ResizeAll(s.window.get());
    s.resizeTo(800, 300);
    QCOMPARE(s.button->geometry(), QRect(40, 30, 200, 40));
    QCOMPARE(s.frame->geometry(), QRect(400, 100, 300, 120));
    QCOMPARE(s.inFrame->geometry(), QRect(20, 20, 120, 30));
  }

  void scalesAreTruncatedWholePercentages() {
    Sample s("winTruncate", {333, 300});
    ResizeAll(s.window.get());
    // 499 / 333 = 1.4985…: the scale is 149, not 150, and every product truncates.
    s.resizeTo(499, 450);
    QCOMPARE(HorizontalScale(s.window.get()), 149);
    QCOMPARE(VerticalScale(s.window.get()), 150);
    // left 300 twips → 447 → 29 px; width 1500 → 2235 → 149 px; top 450 → 675 → 45 px.
    QCOMPARE(s.button->geometry(), QRect(29, 45, 149, 60));
  }

  void parkedControlStaysOutOfSight() {
    Sample s("winParked");
    ResizeAll(s.window.get());
    QCOMPARE(controlRecord("winParked", "cmdParked")->Left, -72000 + ParkingOffset);
    s.resizeTo(600, 300);  // sx = 150: 4500 − 75000 twips
    QCOMPARE(s.parked->x(), (4500 - ParkingOffset) / 15);
    s.resizeTo(400, 300);
    QCOMPARE(s.parked->x(), -4800);
  }

  void zeroScaleCollapsesUntilEnlargedAgain() {
    Sample s("winZero");
    ResizeAll(s.window.get());
    s.resizeTo(3, 300);  // under 1 % of 400
    QCOMPARE(HorizontalScale(s.window.get()), 0);
    QCOMPARE(s.button->x(), 0);
    QCOMPARE(s.button->width(), 0);
    QCOMPARE(s.button->y(), 30);
    QVERIFY(s.parked->x() < 0);
    s.resizeTo(800, 300);
    QCOMPARE(s.button->geometry(), QRect(40, 30, 200, 40));
    QCOMPARE(s.parked->x(), (6000 - ParkingOffset) / 15);
  }

  void reopenedWindowScalesFromItsFirstShowing() {
    { Sample first("winReopen"); ResizeAll(first.window.get()); }
    const auto windows = WindowRecords().size();
    const auto controls = ControlRecords().size();
    // The second copy starts elsewhere and smaller; it still scales from the first record.
    Sample second("winReopen", {200, 150});
    second.button->setGeometry(5, 5, 10, 10);
    ResizeAll(second.window.get());
    QCOMPARE(second.button->geometry(), QRect(10, 15, 50, 20));
    QCOMPARE(WindowRecords().size(), windows);
    QCOMPARE(ControlRecords().size(), controls);
  }

  void arrayElementsHaveRecordsOfTheirOwn() {
    Sample s("winArray");
    for (int i = 0; i < 3; ++i) {
      auto* cell = Sample::add<QPushButton>(s.window.get(), "picCell", {10 + 30 * i, 250, 30, 20});
      SetControlIndex(cell, i);
    }
    ResizeAll(s.window.get());
    s.resizeTo(800, 300);
    const auto cells = s.window->findChildren<QPushButton*>("picCell");
    QCOMPARE(cells.size(), 3);
    for (int i = 0; i < 3; ++i) QCOMPARE(cells[i]->geometry(), QRect(20 + 60 * i, 250, 60, 20));
    QCOMPARE(controlRecord("winArray", "picCell", 2)->Left, 70 * 15);
  }

  void menuBarAndLaidOutWidgetsAreNotControls() {
    QWidget window;
    window.setObjectName("winMenu");
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(&window);
    bar->setObjectName("menuBar");
    bar->addMenu("退出");
    layout->setMenuBar(bar);
    auto* client = new QWidget(&window);
    client->setObjectName("client");
    layout->addWidget(client);
    auto* button = Sample::add<QPushButton>(client, "cmdOnClient", {10, 10, 50, 20});
    window.resize(400, 300);
    layout->activate();
    const int barHeight = bar->heightForWidth(400);
    QCOMPARE(InnerHeightTwips(&window), (300 - barHeight) * 15);
    ResizeAll(&window);
    QVERIFY(!controlRecord("winMenu", "client"));
    QVERIFY(!controlRecord("winMenu", "menuBar"));
    QVERIFY(controlRecord("winMenu", "cmdOnClient"));
    window.resize(800, 300);
    layout->activate();
    ResizeAll(&window);
    QCOMPARE(button->geometry(), QRect(20, 10, 100, 20));
  }

  // The question windows scale from their resize events.
  void questionWindowsScaleTheirControls() {
    TestApp app;
    frmMain exam;
    frmRandomPris practice;
    for (QWidget* window : std::initializer_list<QWidget*>{&exam, &practice}) {
      window->show();
      QVERIFY(QTest::qWaitForWindowExposed(window));
      auto* next = window->findChild<QWidget*>("cmdNext");
      auto* content = window->findChild<QWidget*>("rtbContent");
      const QRect nextBefore = next->geometry();
      const QRect contentBefore = content->geometry();
      window->resize(window->width() * 2, window->height());
      QTRY_COMPARE(HorizontalScale(window), 200);
      QCOMPARE(next->geometry(), QRect(nextBefore.x() * 2, nextBefore.y(), nextBefore.width() * 2,
                                       nextBefore.height()));
      QCOMPARE(content->width(), contentBefore.width() * 2);
      QCOMPARE(content->height(), contentBefore.height());
    }
  }
};

QTEST_MAIN(ScalingTest)
#include "test_scaling.moc"
