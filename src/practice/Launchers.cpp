// The main menu's five ways into practice. The menu's button has played its
// click cue already.
#include <algorithm>

#include "PracticeStart.h"
#include "app/AppState.h"
#include "app/Errors.h"
#include "app/Modes.h"
#include "app/Seams.h"
#include "app/WebLinks.h"
#include "bank/Database.h"
#include "bank/TranExam.h"
#include "frmCustomSel.h"
#include "frmRandSel.h"
#include "frmSelChapters.h"

namespace ap {

namespace {

const QString NoticeTitle = QStringLiteral("Pellorin");

void Notice(const QString& text) {
  seams::MsgBox(text, QMessageBox::Ok, QMessageBox::Information, NoticeTitle);
}

bool WrongSetHasQuestions() {
  // Every question marked wrong counts here; the practice's own query decides its list.
  Recordset wrong(QuestionBankDb(), "select * from question where question.iswrong = true");
  const bool any = !wrong.IsEOF();
  wrong.Close();
  return any;
}

}  // namespace

void LaunchChapterPractice(QWidget* mainMenu) {
  Reporting([&] { ReplaceMainMenu(mainMenu, new frmSelChapters); });
}

void LaunchRandomPractice(QWidget* mainMenu) {
  Reporting([&] {
    std::optional<Chapters> chapters = theTranExam().GetAllChps();
    if (!chapters) return;  // the trouble window has taken over
    // A random practice runs over every chapter of the licence class.
    SelectedChapters.fill(QString());
    const int filled = std::min<int>(chapters->Count(), SelectedChapters.size());
    for (int i = 1; i <= filled; ++i) SelectedChapters[i - 1] = chapters->Item(i).ChpName;
    ReplaceMainMenu(mainMenu, new frmRandSel);
  });
}

void LaunchCustomPractice(QWidget* mainMenu) {
  Reporting([&] { ReplaceMainMenu(mainMenu, new frmCustomSel); });
}

void LaunchFocusPractice(QWidget* mainMenu) {
  if (IsMotoBank) {
    Notice(QStringLiteral("摩托车用户要使用此功能请至信") + web::SupportEmail + QStringLiteral("。"));
    return;
  }
  StartPractice(PracticeMode::Focus, mainMenu);
}

void LaunchWrongPractice(QWidget* mainMenu) {
  Reporting([&] {
    if (!WrongSetHasQuestions()) {
      Notice(QStringLiteral("您目前没有需要练习的错题。"));
      return;
    }
    StartPractice(PracticeMode::Wrong, mainMenu);
  });
}

}  // namespace ap
