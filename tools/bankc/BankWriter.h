#pragma once
#include <QString>

#include "BankSource.h"

// Each writes a fresh file beside the target and renames it over the target
// only when complete, so a failed build never leaves half a database.
void WriteBank(const SourceBank& bank, const QString& target);
void WriteUserDb(const QString& sqlFile, const QString& target);
// A large generated bank for measurements: count questions over chapters 01–10.
void WriteSyntheticBank(int count, const QString& target);

// Brings a learner's bank file to the questions of a newer build, keeping the
// wrong and known marks of every question that is in both. Returns what it did
// (empty when the file was already current).
QString UpgradeBank(const QString& built, const QString& installed);
QString BankSignature(const SourceBank& bank);
