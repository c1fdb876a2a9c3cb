// The bank compiler: turns the reviewable text under data/ into database files.
//   bankc bank <source-folder> <kind car|moto|recover> <out.dat> [picture-folder]
//   bankc user <transt.sql> <out.dat>
//   bankc upgrade <built.dat> <installed.dat>
//   bankc synth <count> <out.dat>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <stdexcept>

#include "BankSource.h"
#include "BankWriter.h"

namespace {

int usage() {
  std::fputs("usage: bankc bank <folder> <car|moto|recover> <out.dat> [pictures]\n"
             "       bankc user <transt.sql> <out.dat>\n"
             "       bankc synth <count> <out.dat>\n", stderr);
  return 2;
}

BankKind kindOf(const QString& name) {
  if (name == "car") return BankKind::Car;
  if (name == "moto") return BankKind::Moto;
  if (name == "recover") return BankKind::Recover;
  throw std::runtime_error("unknown bank kind " + name.toStdString());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  try {
    if (args.size() >= 4 && args[0] == "bank") {
      const SourceBank bank = ReadBank(args[1]);
      const QStringList problems = CheckBank(bank, kindOf(args[2]), args.value(4));
      if (!problems.isEmpty()) throw std::runtime_error(problems.join("\n").toStdString());
      WriteBank(bank, args[3]);
      std::printf("bankc: %s: %lld questions\n", qPrintable(args[3]), static_cast<long long>(bank.questions.size()));
      return 0;
    }
    if (args.size() == 3 && args[0] == "user") {
      WriteUserDb(args[1], args[2]);
      return 0;
    }
    if (args.size() == 3 && args[0] == "upgrade") {
      const QString done = UpgradeBank(args[1], args[2]);
      if (!done.isEmpty()) std::printf("bankc: %s: %s\n", qPrintable(args[2]), qPrintable(done));
      return 0;
    }
    if (args.size() == 3 && args[0] == "synth") {
      WriteSyntheticBank(args[1].toInt(), args[2]);
      return 0;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bankc: %s\n", e.what());
    return 1;
  }
  return usage();
}
