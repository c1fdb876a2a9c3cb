#pragma once
// The learner's two marks on the questions of the open bank: the wrong set and
// the known set. Every write goes through here.
#include <QString>

class Questions;

namespace marks {

enum class Mark { Wrong, Known };

// Sets or clears one question's mark; an id the bank lacks changes nothing.
void Set(const QString& quesId, Mark mark, bool value);

// Puts every question of the list into the wrong set: all of them or, on a
// failure, none.
void MarkAllWrong(const Questions& list);

// Clears a mark from the whole bank in one statement.
void ClearAll(Mark mark);

}  // namespace marks
