#pragma once
#include <QString>

namespace ap {

// Joins a folder and a suffix without doubling the separator when the folder is
// a root ("/" + "data/" gives "/data/").
QString JoinFolder(const QString& folder, const QString& suffix);

// The folder that holds the executable (tests may point it elsewhere).
QString AppFolder();
void SetAppFolder(const QString& folder);

// Turns a Windows version text into the name used by the background-picture rule.
QString ClassifyOsVersion(const QString& version);

// The operating-system name of this machine.
QString DetectOsName();

// The picture of a question, in the folder of the open bank.
QString QuestionPicturePath(const QString& quesId);

}  // namespace ap
