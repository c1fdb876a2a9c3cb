#pragma once
// Runs fault_victim and reads its announcements; checks the files it leaves.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include "bank/Database.h"

namespace faults {

class Victim {
 public:
  Victim(const QString& mode, const QString& folder, bool paced = false) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(FAULT_VICTIM, paced ? QStringList{mode, folder, "paced"} : QStringList{mode, folder});
  }
  ~Victim() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished(5000);
    }
  }

  // The next line, or an empty text when none came within the time or the victim ended.
  QString NextLine(int timeoutMs = 10000) {
    QElapsedTimer waited;
    waited.start();
    while (!process.canReadLine()) {
      const int left = timeoutMs - static_cast<int>(waited.elapsed());
      if (left <= 0 || !process.waitForReadyRead(left)) {
        if (!process.canReadLine()) return {};
      }
    }
    const QString line = QString::fromUtf8(process.readLine()).trimmed();
    lines << line;
    return line;
  }

  // Waits for a line that starts with `head`; every line read is kept.
  QString WaitFor(const QString& head, int timeoutMs = 10000) {
    for (;;) {
      const QString line = NextLine(timeoutMs);
      if (line.isEmpty() || line.startsWith(head) || line.startsWith("error")) return line;
    }
  }

  void Send(const QByteArray& command) { process.write(command + '\n'); process.waitForBytesWritten(5000); }
  // Lets a paced victim start `writes` more writes.
  void Go(int writes = 1) { Send(QByteArray("go\n").repeated(writes).chopped(1)); }

  // Kills with SIGKILL and keeps whatever the victim wrote before it died.
  void Kill() {
    process.kill();
    Finish();
  }

  bool Finish(int timeoutMs = 10000) {
    const bool ended = process.waitForFinished(timeoutMs);
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
      if (!line.trimmed().isEmpty()) lines << QString::fromUtf8(line).trimmed();
    errors += QString::fromUtf8(process.readAllStandardError());
    return ended;
  }

  QProcess process;
  QStringList lines;  // every line read, in order
  QString errors;     // standard error, after Finish
};

// Frames at the end of a write-ahead log that no commit frame closes: the
// program was killed while it wrote a commit. Frames of an earlier cycle of
// the log (other salts) and a torn last frame do not count.
inline int UncommittedLogFrames(const QString& databasePath) {
  QFile log(databasePath + "-wal");
  if (!log.open(QIODevice::ReadOnly)) return 0;
  const QByteArray bytes = log.readAll();
  if (bytes.size() < 32) return 0;
  const auto word = [&](qsizetype at) {
    return (quint32(quint8(bytes[at])) << 24) | (quint32(quint8(bytes[at + 1])) << 16) |
           (quint32(quint8(bytes[at + 2])) << 8) | quint32(quint8(bytes[at + 3]));
  };
  const quint32 pageSize = word(8) == 1 ? 65536 : word(8);
  int pending = 0;
  for (qsizetype at = 32; at + 24 + pageSize <= bytes.size(); at += 24 + pageSize) {
    if (word(at + 8) != word(16) || word(at + 12) != word(20)) break;
    pending = word(at + 4) != 0 ? 0 : pending + 1;
  }
  return pending;
}

inline QString IntegrityOf(Database& db) {
  QStringList problems;
  Recordset check(db, "PRAGMA integrity_check");
  for (; !check.IsEOF(); check.MoveNext()) problems << check.ValueAt(0).toString();
  return problems.join("; ");
}

// "ok" for each database file of the folder, or what is wrong; the program's
// own open databases are checked through their handles.
inline QString IntegrityOfFiles(const QString& dataDir, Database& user, Database& bank) {
  QStringList found;
  for (const QString& name : {"transt.dat", "tran.dat", "tranm.dat", "tranr.dat"}) {
    const QString path = dataDir + name;
    QString result;
    if (user.IsOpen() && user.Path() == path) {
      result = IntegrityOf(user);
    } else if (bank.IsOpen() && bank.Path() == path) {
      result = IntegrityOf(bank);
    } else {
      Database other("faults-integrity");
      try {
        other.Open(path);
        result = IntegrityOf(other);
      } catch (const DbError& e) {
        result = e.description();
      }
      other.Close();
    }
    if (result != "ok") found << name + ": " + result;
  }
  return found.isEmpty() ? QString("ok") : found.join("\n");
}

}  // namespace faults
