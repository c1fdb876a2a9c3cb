#pragma once
#include <QString>

// One question with the learner's answer in the current list.
struct Question {
  QString QuesID;
  QString Content;
  QString ChpID;
  QString QuesType;   // "True": true/false question; "False": four options
  QString Answer;     // "A"–"D", or "R"/"W"
  QString UsrAnswer;  // the latest answer, empty while unanswered
  QString Picture;
  QString HasPic;
  bool Answered = false;

  bool IsTrueFalse() const;  // throws AppError when QuesType does not convert
};
