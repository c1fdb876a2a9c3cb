#include "Module1.h"

#include <QLayout>
#include <QMenuBar>
#include <QVariant>
#include <QWidget>

namespace ap {

namespace {

constexpr int TwipsPerPixel = 15;
constexpr char IndexProperty[] = "Index";

std::vector<ScaleRecord>& windowRecords() {
  static std::vector<ScaleRecord> records;
  return records;
}

std::vector<ScaleRecord>& controlRecords() {
  static std::vector<ScaleRecord> records;
  return records;
}

int toTwips(int pixels) { return pixels * TwipsPerPixel; }
int toPixels(int twips) { return twips / TwipsPerPixel; }

int offsetLeft(int left) { return left < 0 ? left + ParkingOffset : left; }

bool hasIndex(const QWidget* control) { return control->property(IndexProperty).isValid(); }
int indexOf(const QWidget* control) {
  return hasIndex(control) ? control->property(IndexProperty).toInt() : 0;
}

// The window's own controls, in creation order: named widgets that the window
// places itself. Qt's internal parts (unnamed or "qt_…"), widgets a layout
// manages, and widgets of other windows parented to this one are left out.
QList<QWidget*> controlsOf(QWidget* window) {
  QList<QWidget*> controls;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (widget->isWindow() || widget->window() != window) continue;
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith("qt_")) continue;
    const QWidget* parent = widget->parentWidget();
    if (parent && parent->layout() && parent->layout()->indexOf(widget) >= 0) continue;
    if (parent && parent->layout() && parent->layout()->menuBar() == widget) continue;
    controls << widget;
  }
  return controls;
}

QString windowName(const QWidget* window) { return window->objectName(); }

ScaleRecord* findWindow(const QString& name) {
  for (ScaleRecord& record : windowRecords())
    if (record.Name == name) return &record;
  return nullptr;
}

ScaleRecord* findControl(const QString& formName, const QWidget* control) {
  const QString name = control->objectName();
  const bool indexed = hasIndex(control);
  const int index = indexOf(control);
  for (ScaleRecord& record : controlRecords()) {
    if (record.FormName != formName || record.Name != name) continue;
    if (!indexed || record.Index == index) return &record;
  }
  return nullptr;
}

void recordControl(const QString& formName, QWidget* control) {
  ScaleRecord record;
  record.Name = control->objectName();
  record.Index = indexOf(control);
  record.FormName = formName;
  // No control of the scaled windows is a line, so every record holds a box.
  record.Top = toTwips(control->y());
  record.Left = offsetLeft(toTwips(control->x()));
  record.Height = toTwips(control->height());
  record.Width = toTwips(control->width());
  // Qt's list boxes never snap their height to whole rows: nothing to switch off.
  controlRecords().push_back(record);
}

// The window's record, made with those of its controls on first use. A window
// without an inner area gives no usable scale and is not recorded yet.
ScaleRecord* windowRecord(QWidget* window) {
  const QString name = windowName(window);
  if (ScaleRecord* found = findWindow(name)) return found;
  const int innerWidth = InnerWidthTwips(window);
  const int innerHeight = InnerHeightTwips(window);
  if (innerWidth <= 0 || innerHeight <= 0) return nullptr;
  ScaleRecord record;
  record.Name = name;
  record.Top = toTwips(window->y());
  record.Left = toTwips(window->x());
  record.Height = toTwips(window->height());
  record.Width = toTwips(window->width());
  record.ScaleHeight = innerHeight;
  record.ScaleWidth = innerWidth;
  windowRecords().push_back(record);
  for (QWidget* control : controlsOf(window))
    if (!findControl(name, control)) recordControl(name, control);
  return findWindow(name);
}

void placeControl(QWidget* window, QWidget* control) {
  const ScaleRecord* record = findControl(windowName(window), control);
  if (!record) return;
  const int sx = HorizontalScale(window);
  const int sy = VerticalScale(window);
  int left = sx * record->Left / 100;
  if (control->x() < 0) left -= ParkingOffset;
  const int top = sy * record->Top / 100;
  const int width = sx * record->Width / 100;
  const int height = sy * record->Height / 100;
  // Three moves, so a control that refuses a height or a width still takes
  // the values it accepts; Qt clamps to a control's own limits.
  control->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
  control->setGeometry(toPixels(left), toPixels(top), toPixels(width), control->height());
  control->move(toPixels(left), toPixels(top));
}

int scale(int present, int recorded) { return recorded > 0 ? present * 100 / recorded : 0; }

}  // namespace

int InnerWidthTwips(QWidget* window) { return toTwips(window->contentsRect().width()); }

int InnerHeightTwips(QWidget* window) {
  int height = window->contentsRect().height();
  if (QLayout* layout = window->layout()) {
    if (QWidget* bar = layout->menuBar(); bar && !bar->isHidden())
      height -= bar->hasHeightForWidth() ? bar->heightForWidth(window->width()) : bar->sizeHint().height();
  }
  return toTwips(height);
}

int HorizontalScale(QWidget* window) {
  const ScaleRecord* record = findWindow(windowName(window));
  return record ? scale(InnerWidthTwips(window), record->ScaleWidth) : 0;
}

int VerticalScale(QWidget* window) {
  const ScaleRecord* record = findWindow(windowName(window));
  return record ? scale(InnerHeightTwips(window), record->ScaleHeight) : 0;
}

void ResizeAll(QWidget* window) {
  if (!window || !windowRecord(window)) return;
  for (QWidget* control : controlsOf(window)) placeControl(window, control);
}

void SetControlIndex(QWidget* control, int index) { control->setProperty(IndexProperty, index); }

const std::vector<ScaleRecord>& WindowRecords() { return windowRecords(); }
const std::vector<ScaleRecord>& ControlRecords() { return controlRecords(); }

}  // namespace ap
