// Speed of the power list around the player (`RankDao::findByOrder`: the player's place, the
// top ten, the ten rows above the player and the ten below) on a ladder of 10,000 opponents
// and of 20,000, both made by the package's generator and seed, with a new player (power 0) at
// the bottom, where counting the place costs the most. The ratio t(20k) / t(10k) is printed
// at the end of the run: each query walks an index, so the list grows at most with the number
// of rows (target <= 2.1); a scan per row would show as about 4.
// Runs on its own temporary writable folder with the built sample package.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "Dao/RankDao.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "ladderbuild/LadderGenerator.h"

namespace {

constexpr int kSmallLadder = 10000;
constexpr int kLargeLadder = 20000;

void fail(const char* what) {
  std::fprintf(stderr, "ladder benchmark: %s\n", what);
  std::exit(2);
}

void run(sqlite3* db, const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::fprintf(stderr, "%s\n", message ? message : sqlite3_errmsg(db));
    fail("a ladder statement failed");
  }
}

// The opponents replaced by `count` generated ones and the player set to power 0; nothing is
// done when the ladder has that many already.
void useLadder(int count) {
  static int current = -1;
  if (current == count)
    return;
  sqlite3* db = DataBaseService::getInstance()->getConnet(Rank::CLAZZ);
  const auto rows = ladderbuild::LadderGenerator(GRIMWARDEN_LADDER_SEED).rows(count);
  run(db, "BEGIN");
  run(db, "DELETE FROM Rank WHERE id != 1");
  run(db, ladderbuild::LadderGenerator::toSql(rows));
  run(db, "UPDATE Rank SET score = 0, endlessScore = 0 WHERE id = 1");
  run(db, "COMMIT");
  run(db, "ANALYZE");
  current = count;
}

std::string prepareDataBases() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "grimwarden-ladder-bench-XXXXXX").string();
  const char* folder = mkdtemp(pattern.data());
  if (!folder)
    fail("no temporary folder");
  engine::setLogSink([](engine::LogLevel, const std::string&) {});
  engine::FileUtils::getInstance()->setPackageRoot(GRIMWARDEN_PACKAGE_DIR);
  engine::FileUtils::getInstance()->setWritablePath(folder);
  if (!DataBaseService::getInstance()->isUsable())
    fail(DataBaseService::getInstance()->getOpenFailure().c_str());
  return folder;
}

void BM_PowerListAroundThePlayer(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  useLadder(count);
  if (RankDao::getInstance()->findByOrder().size() != 21 ||
      RankDao::getInstance()->findMyRank() != count + 1) {
    fail("the player is not at the bottom of the ladder");
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(RankDao::getInstance()->findByOrder());
    engine::AutoreleasePool::getInstance()->clear();
  }
}
BENCHMARK(BM_PowerListAroundThePlayer)
    ->Arg(kSmallLadder)
    ->Arg(kLargeLadder)
    ->Unit(benchmark::kMicrosecond);

// Prints the runs as usual, then t(20k) / t(10k).
class GrowthReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration)
        times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::string small = "BM_PowerListAroundThePlayer/" + std::to_string(kSmallLadder);
    const std::string large = "BM_PowerListAroundThePlayer/" + std::to_string(kLargeLadder);
    if (!times_.count(small) || !times_.count(large) || times_[small] <= 0)
      return;
    const double ratio = times_[large] / times_[small];
    std::printf("power list t(20k) / t(10k) %6.2f (target <= 2.1): %s\n", ratio,
                ratio <= 2.1 ? "met" : "NOT MET");
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  const std::string folder = prepareDataBases();
  GrowthReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  return 0;
}
