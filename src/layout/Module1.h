#pragma once
// Proportional scaling: a window's controls keep their share of the window's
// inner area as it grows or shrinks. The geometry of each window and control
// is recorded at the window's first resize and kept for the whole run, so a
// window opened again scales from its first showing.
#include <QString>
#include <vector>

class QWidget;

namespace ap {

// One record type for windows and controls, in twips (15 twips = 1 pixel).
struct ScaleRecord {
  QString Name;
  int Index = 0;          // controls: index within a control array, 0 otherwise
  QString FormName;       // controls: the window that holds it
  int Top = 0;
  int Left = 0;           // a negative left is kept with the parking offset added
  int Height = 0;
  int Width = 0;
  int ScaleHeight = 0;    // windows: inner height
  int ScaleWidth = 0;     // windows: inner width
};

// Added to a negative left when recorded and taken off again when placed, so a
// control parked far to the left stays out of sight at any scale.
constexpr int ParkingOffset = 75000;

// Scales every control of the window from its recorded geometry by the ratio of
// the window's inner size now to the recorded one. Never fails.
void ResizeAll(QWidget* window);

// Marks a control as element `index` of the control array named by its object name.
void SetControlIndex(QWidget* control, int index);

// The window's present inner size in twips: below its menu bar, if any.
int InnerWidthTwips(QWidget* window);
int InnerHeightTwips(QWidget* window);

// Whole percentages, truncated; 0 when the window has no record yet.
int HorizontalScale(QWidget* window);
int VerticalScale(QWidget* window);

// The records, read by tests and diagnostics.
const std::vector<ScaleRecord>& WindowRecords();
const std::vector<ScaleRecord>& ControlRecords();

}  // namespace ap
