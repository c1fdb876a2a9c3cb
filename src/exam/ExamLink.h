#pragma once
// The seam between the exam window and the terminal-style screen that shows
// the same running exam. The exam window owns the paper, the answers and the
// clock; the terminal screen only displays what the exam window pushes into it
// and calls the exam window's public handlers back.
//
// The terminal screen implements frmRealLink. The exam window creates it, still
// hidden, on first use through its MakeRealScreen member (set where the exam
// window is made), and keeps it until the exam window closes; while no factory
// is set the exam runs in the exam window alone.
#include <QPixmap>
#include <QString>

// What the terminal screen shows of the exam window's current question.
struct ExamMirror {
  QString answerLine;  // the exam window's answer line ("您的答案: A")
  QString content;     // the question text
  QPixmap picture;     // the question picture; null when the question has none
  QString unanswered;  // number of unanswered questions, plain form
  short curQues = 0;   // number of the question shown, 1-based
};

class frmRealLink {
 public:
  virtual ~frmRealLink() = default;
  // The answer line after an answer.
  virtual void SetAnswerLine(const QString& text) = 0;
  // The unanswered count after an answer.
  virtual void SetUnanswered(const QString& count) = 0;
  // Everything of the question shown, after a move or a jump; the grid is not redrawn.
  virtual void Mirror(const ExamMirror& shown) = 0;
  // Show the screen in place of the exam window (already hidden and mirrored)
  // with the current question's cell highlighted.
  virtual void SwitchIn() = 0;
  // The exam window is closing; the screen goes with it.
  virtual void CloseWithExam() = 0;
};
