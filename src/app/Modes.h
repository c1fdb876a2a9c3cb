#pragma once
// How the main menu starts each mode. Each is defined by the subsystem that owns
// the mode's windows; the main menu closes itself when the mode's window shows.
class QWidget;

namespace ap {

void LaunchChapterPractice(QWidget* mainMenu);  // frmSelChapters
void LaunchRandomPractice(QWidget* mainMenu);   // frmRandSel
void LaunchCustomPractice(QWidget* mainMenu);   // frmCustomSel
void LaunchFocusPractice(QWidget* mainMenu);    // frmRandomPris, focus list
void LaunchWrongPractice(QWidget* mainMenu);    // frmRandomPris, wrong set
void LaunchMockExam(QWidget* mainMenu);         // frmMain
void ShowSettings(QWidget* parent);             // frmSysSettings, modal
void ShowMainMenu();                            // a fresh frmFirst

}  // namespace ap
