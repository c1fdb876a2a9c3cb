// The database work of the program, on the shipped banks and on a generated
// bank of 20,000 questions, each beside a bare scan of the same table.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

#include "app/AppState.h"
#include "app/Folders.h"
#include "app/Seams.h"
#include "bank/Database.h"
#include "bank/Marks.h"
#include "bank/TranExam.h"
#include "settings/Spe.h"

namespace {

struct BankFile {
  const char* label;
  QString source;
  QString fileName;
  bool moto, restore;
  QString type;
};

QVector<BankFile> banks() {
  return {{"car", APP_DATA "/tran.dat", "tran.dat", false, false, "TYPE1"},
          {"moto", APP_DATA "/tranm.dat", "tranm.dat", true, false, "TYPE5"},
          {"recover", APP_DATA "/tranr.dat", "tranr.dat", false, true, "TYPE6"},
          {"20000", SYNTHETIC_BANK, "tran.dat", false, false, "TYPE1"}};
}

// A private application folder holding a copy of one bank and of the user database.
class Workspace {
 public:
  explicit Workspace(const BankFile& bank) {
    QDir(dir.path()).mkpath("data");
    QFile::copy(bank.source, dir.path() + "/data/" + bank.fileName);
    QFile::copy(APP_DATA "/transt.dat", dir.path() + "/data/transt.dat");
    for (const QString& f : {bank.fileName, QString("transt.dat")})
      QFile(dir.path() + "/data/" + f).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    ap::SetAppFolder(dir.path());
    ap::IsMotoBank = bank.moto;
    ap::IsRestoreBank = bank.restore;
    ap::BankType = bank.type;
  }
  ~Workspace() {
    ap::QuestionBankDb().Close();
    ap::UserDb().Close();
  }
  bool Open() { return ap::theSpe().Init() && ap::theTranExam().Init(); }

 private:
  QTemporaryDir dir;
};

void BareScan(benchmark::State& state, BankFile bank) {
  Workspace space(bank);
  space.Open();
  for (auto _ : state) {
    QSqlQuery query(ap::QuestionBankDb().Handle());
    query.setForwardOnly(true);
    query.exec("select * from question");
    int rows = 0;
    while (query.next()) {
      for (int c = 0; c < 8; ++c) benchmark::DoNotOptimize(query.value(c));
      ++rows;
    }
    benchmark::DoNotOptimize(rows);
  }
}

void OpenBank(benchmark::State& state, BankFile bank) {
  Workspace space(bank);
  space.Open();
  for (auto _ : state) {
    ap::QuestionBankDb().Close();
    ap::theTranExam().Init();
  }
}

void DrawPaper(benchmark::State& state, BankFile bank) {
  Workspace space(bank);
  space.Open();
  for (auto _ : state) {
    auto judge = ap::theTranExam().GetAllQuesByType(true);
    auto choice = ap::theTranExam().GetAllQuesByType(false);
    auto a = judge->SelectQues(std::min(40, judge->Count()));
    auto b = choice->SelectQues(std::min(60, choice->Count()));
    benchmark::DoNotOptimize(MergeQuestions(*a, *b));
  }
}

void ChapterPractice(benchmark::State& state, BankFile bank) {
  Workspace space(bank);
  space.Open();
  QStringList names;
  auto chapters = ap::theTranExam().GetAllChps();
  for (const Chapter& c : *chapters) names << c.ChpName;
  for (auto _ : state) {
    auto source = ap::theTranExam().GetQuesByChapterCollection(names);
    benchmark::DoNotOptimize(source->SelectQues(source->Count()));
  }
}

Questions practiceOf(int n) {
  auto all = ap::theTranExam().GetAllQuesByType(false);
  auto tf = ap::theTranExam().GetAllQuesByType(true);
  Questions list = MergeQuestions(*all, *tf);
  Questions picked;
  for (int i = 1; i <= n; ++i) picked.Add(list.Item((i - 1) % list.Count() + 1));
  return picked;
}

void SavePractice1500(benchmark::State& state, BankFile bank) {
  Workspace space(bank);
  space.Open();
  const Questions list = practiceOf(1500);
  for (auto _ : state) list.SaveToFile();
}

void ResumePractice1500(benchmark::State& state, BankFile bank) {
  Workspace space(bank);
  space.Open();
  practiceOf(1500).SaveToFile();
  for (auto _ : state) benchmark::DoNotOptimize(Questions::LoadFromFile());
}

void EmptyWrongSet(benchmark::State& state, BankFile bank) {
  Workspace space(bank);
  space.Open();
  for (auto _ : state) {
    state.PauseTiming();
    ap::QuestionBankDb().Exec("update question set isWrong = 1 where rowid % 3 = 0");
    state.ResumeTiming();
    marks::ClearAll(marks::Mark::Wrong);
  }
}

void ImportMistakes100(benchmark::State& state, BankFile bank) {
  Workspace space(bank);
  space.Open();
  const Questions mistakes = practiceOf(100);
  for (auto _ : state) marks::MarkAllWrong(mistakes);
}

// Prints each figure beside the bare scan of the same bank, after the usual
// table (every benchmark here reports milliseconds).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) times[QString::fromStdString(run.benchmark_name())] = run.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-36s %14s %14s %8s\n", "figure", "time", "bare scan", "ratio");
    for (auto it = times.begin(); it != times.end(); ++it) {
      const QString name = it.key();
      if (name.startsWith("BareScan")) continue;
      const QString bank = name.section('/', 1);
      const double base = times.value("BareScan/" + bank, 0);
      std::printf("%-36s %12.3fms %12.3fms %8.2f\n", qPrintable(name), it.value(), base,
                  base > 0 ? it.value() / base : 0.0);
    }
  }

 private:
  QMap<QString, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  seams::Test();  // no message boxes in measurements
  for (const BankFile& bank : banks()) {
    const std::string tag = std::string("/") + bank.label;
    benchmark::RegisterBenchmark(("BareScan" + tag).c_str(), BareScan, bank)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("OpenBank" + tag).c_str(), OpenBank, bank)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("DrawPaper" + tag).c_str(), DrawPaper, bank)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ChapterPractice" + tag).c_str(), ChapterPractice, bank)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("SavePractice1500" + tag).c_str(), SavePractice1500, bank)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ResumePractice1500" + tag).c_str(), ResumePractice1500, bank)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("EmptyWrongSet" + tag).c_str(), EmptyWrongSet, bank)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ImportMistakes100" + tag).c_str(), ImportMistakes100, bank)->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
