// Speed of the PVP ladder's periodic reshuffle (`PVPDao::updatePVPRank`: the former places, a
// fresh rating for every opponent, the bounded moves and the attack) on the packaged ladder of
// 10,000 opponents and on a generated one of 20,000, with the ratio of the two printed at the end
// of the run (target t(20k) / t(10k) <= 2.1: the reshuffle's cost grows with the ladder, with
// no scan per row). Each is repeated and the ratio taken from the fastest repetition of each, so
// that the other work of a shared machine disturbs it less.
// Runs on its own temporary writable folder with the built sample package.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/PVPDao.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "ladderbuild/LadderGenerator.h"

namespace {

constexpr int kPackagedOpponents = 10000;
constexpr int kLargeOpponents = 20000;
constexpr std::uint32_t kLargeLadderSeed = 20171201;
constexpr int kRepetitions = 5;

DataBaseService* service() {
  return DataBaseService::getInstance();
}

// A benchmark that goes on after a failed step would measure nothing: it stops the run.
void require(bool done, const char* what) {
  if (done)
    return;
  std::fprintf(stderr, "pvp bench step failed: %s\n", what);
  std::exit(2);
}

int opponentCount() {
  return service()->findByAggregate("SELECT count(*) FROM Rank WHERE id != 1", false, true);
}

// Replaces the opponents by `count` generated ones, in one transaction with bound values.
void buildLadder(int count) {
  sqlite3* db = service()->getConnet(Rank::CLAZZ);
  require(sqlite3_exec(db, "BEGIN; DELETE FROM Rank WHERE id != 1", nullptr, nullptr, nullptr) ==
              SQLITE_OK,
          "clear the ladder");
  sqlite3_stmt* insert = nullptr;
  require(sqlite3_prepare_v2(db,
                             "INSERT INTO Rank (id, name, flagPath, score, vipLevel, endlessScore,"
                             " PVPValue) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?4)",
                             -1, &insert, nullptr) == SQLITE_OK,
          "prepare the ladder");
  ladderbuild::LadderGenerator generator(kLargeLadderSeed);
  for (const ladderbuild::LadderRow& row : generator.rows(count)) {
    sqlite3_bind_int(insert, 1, row.id);
    sqlite3_bind_text(insert, 2, row.name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 3, row.flagPath);
    sqlite3_bind_int(insert, 4, row.score);
    sqlite3_bind_int(insert, 5, row.vipLevel);
    sqlite3_bind_int(insert, 6, row.endlessScore);
    require(sqlite3_step(insert) == SQLITE_DONE, "insert an opponent");
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  require(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK, "commit the ladder");
}

// A fresh writable folder with the packaged databases, the arena open and the player rated
// mid-ladder; answers the folder.
std::string prepareDataBases() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "grimwarden-pvp-bench-XXXXXX").string();
  const char* folder = mkdtemp(pattern.data());
  if (!folder) {
    std::perror("mkdtemp");
    std::exit(2);
  }
  engine::setLogSink([](engine::LogLevel, const std::string&) {});
  engine::FileUtils::getInstance()->setPackageRoot(GRIMWARDEN_PACKAGE_DIR);
  engine::FileUtils::getInstance()->setWritablePath(folder);
  require(service()->isUsable(), "open the databases");
  require(GameClock::setFixedFromText("2024-03-05 12:00:00"), "fix the clock");
  GameRandom::seed(1);
  require(service()->execSql("UPDATE Rank SET score = 3000 WHERE id = 1", false, false, true),
          "the player's power");
  require(DictionaryDao::getInstance()->setValue(1, PVPDao::kOpenKey, true), "open the arena");
  PVPDao::getInstance();
  return folder;
}

void reshuffle(benchmark::State& state, int opponents) {
  if (opponentCount() != opponents)
    buildLadder(opponents);
  for (auto _ : state) {
    require(PVPDao::getInstance()->updatePVPRank(), "reshuffle");
    engine::AutoreleasePool::getInstance()->clear();
  }
  state.SetItemsProcessed(state.iterations() * opponents);
}

void BM_ReshuffleLadder10k(benchmark::State& state) {
  reshuffle(state, kPackagedOpponents);
}
BENCHMARK(BM_ReshuffleLadder10k)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void BM_ReshuffleLadder20k(benchmark::State& state) {
  reshuffle(state, kLargeOpponents);
}
BENCHMARK(BM_ReshuffleLadder20k)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// Prints the runs as usual, then the ratio between the two ladders' fastest repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration)
        continue;
      const std::string& name = run.run_name.function_name;
      const double time = run.GetAdjustedRealTime();
      if (!times_.count(name) || time < times_[name])
        times_[name] = time;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::string small = "BM_ReshuffleLadder10k";
    const std::string large = "BM_ReshuffleLadder20k";
    if (!times_.count(small) || !times_.count(large) || times_[small] <= 0)
      return;
    const double ratio = times_[large] / times_[small];
    std::printf("reshuffle t(20k) / t(10k) %8.2f (target <= 2.1): %s\n", ratio,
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
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  return 0;
}
