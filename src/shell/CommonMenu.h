#pragma once
// The menu bar that the main menu and several other windows share.
#include <QMenuBar>
#include <functional>

namespace ap {

struct MenuOptions {
  bool exitAsks = true;          // "退出" asks first; false ends at once
  bool records = false;          // "成绩排行榜" with "我的考试记录" (main menu only)
  bool viewDetails = false;      // the phone-edition menu with "查看详情"
  bool help = true;              // "帮助" with its four entries
  std::function<void()> beforeViewDetails;  // e.g. the study plan closes itself first
};

// Builds the bar into the window's layout and returns it.
QMenuBar* BuildCommonMenu(QWidget* window, const MenuOptions& options);

// Shared actions, also used by the buttons of some windows.
void AskAndExit();
void OpenWebPage(const QString& url);  // reports a refusal with the error box
void ShowRecords(QWidget* parent);
void ShowContact(QWidget* parent);
void ShowAbout();
void ShowPhoneEdition(QWidget* parent);

}  // namespace ap
