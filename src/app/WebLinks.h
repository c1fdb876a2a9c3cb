#pragma once
// Every web address and the support address of the program, in one place.
#include <QString>

namespace web {

inline const QString SupportEmail = QStringLiteral("support@pellorin.cn");
inline const QString HomePage = QStringLiteral("https://www.pellorin.cn/");
inline const QString TipsPage = QStringLiteral("https://www.pellorin.cn/tips/");
inline const QString HelpTopicsPage = QStringLiteral("https://www.pellorin.cn/help/");
inline const QString RulesLearningPage = QStringLiteral("https://www.pellorin.cn/rules/");
inline const QString ExplanationsPage = QStringLiteral("https://www.pellorin.cn/explain/");
inline const QString GradesPage = QStringLiteral("https://www.pellorin.cn/grades/");
inline const QString GamePage = QStringLiteral("https://www.pellorin.cn/game/");
inline const QString PhoneEditionPage = QStringLiteral("https://apps.pellorin.cn/trainer/");
inline const QString DownloadPage = QStringLiteral("https://www.pellorin.cn/download/");

}  // namespace web
