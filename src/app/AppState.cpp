#include "AppState.h"

#include "bank/Database.h"
#include "bank/TranExam.h"
#include "settings/Spe.h"

namespace ap {

Database& QuestionBankDb() {
  static Database db("QuestionBankDb");
  return db;
}

Database& UserDb() {
  static Database db("UserDb");
  return db;
}

TranExam& theTranExam() {
  static TranExam gateway;
  return gateway;
}

Spe& theSpe() {
  static Spe spe;
  return spe;
}

void SetPracticeMode(PracticeMode mode) {
  IsResumePractice = mode == PracticeMode::Resume;
  IsFocusPractice = mode == PracticeMode::Focus;
  IsChapterPractice = mode == PracticeMode::Chapter;
  IsRandomPractice = mode == PracticeMode::Random;
  IsWrongPractice = mode == PracticeMode::Wrong;
  IsCustomPractice = mode == PracticeMode::Custom;
}

}  // namespace ap
