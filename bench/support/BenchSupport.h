// What the benchmark programs share: a stop on a failed step, the built package's databases
// opened in a fresh temporary writable folder (with the layers' seams registered as the launch
// registers them), the leaderboard's opponents replaced by a generated ladder, and a reporter
// that prints the runs as usual followed by the ratios a program's targets are stated in, each
// from the fastest repetition of its two benchmarks.
//
//   int main(int argc, char** argv) {
//     bench_support::RatioReporter reporter({{"list t(20k) / t(10k)", "BM_List/20000",
//                                             "BM_List/10000", 2.1, true}});
//     return bench_support::runBenchmarks(argc, argv, reporter, [] {
//       return bench_support::openPackageDataBases("ladder");
//     });
//   }
//
// Header-only, for the programs under bench/. Single-threaded.
#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "AppDelegate.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "ladderbuild/LadderGenerator.h"

namespace bench_support {

// A counter of `count` heap allocations, shown per iteration of the benchmark.
inline benchmark::Counter perIteration(long count) {
  return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
}

// A benchmark that goes on after a failed step would measure nothing: it stops the run.
inline void require(bool done, const char* what) {
  if (done)
    return;
  std::fprintf(stderr, "benchmark step failed: %s\n", what);
  std::exit(2);
}

// A new temporary writable folder ("grimwarden-<name>-XXXXXX") with the built package's
// databases open in it, the game's log silenced and the layers' seams registered; answers the
// folder.
inline std::string openPackageDataBases(const char* name) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / ("grimwarden-" + std::string(name) + "-XXXXXX"))
          .string();
  const char* folder = mkdtemp(pattern.data());
  require(folder != nullptr, "make a temporary folder");
  engine::setLogSink([](engine::LogLevel, const std::string&) {});
  AppDelegate::registerLayerSeams();
  engine::FileUtils::getInstance()->setPackageRoot(GRIMWARDEN_PACKAGE_DIR);
  engine::FileUtils::getInstance()->setWritablePath(folder);
  if (!DataBaseService::getInstance()->isUsable()) {
    std::fprintf(stderr, "databases not usable: %s\n",
                 DataBaseService::getInstance()->getOpenFailure().c_str());
    std::exit(2);
  }
  return folder;
}

// Replaces the leaderboard's opponents by `count` rows the package's ladder generator makes
// from the seed, in one transaction with bound values; each opponent's PVP rating is its power
// when `ratedByPower` is set, else 0.
inline void replaceOpponents(int count, std::uint32_t seed, bool ratedByPower) {
  sqlite3* db = DataBaseService::getInstance()->getConnet(Rank::CLAZZ);
  require(sqlite3_exec(db, "BEGIN; DELETE FROM Rank WHERE id != 1", nullptr, nullptr, nullptr) ==
              SQLITE_OK,
          "clear the ladder");
  sqlite3_stmt* insert = nullptr;
  require(sqlite3_prepare_v2(db,
                             "INSERT INTO Rank (id, name, flagPath, score, vipLevel, endlessScore,"
                             " PVPValue) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                             -1, &insert, nullptr) == SQLITE_OK,
          "prepare the ladder");
  for (const ladderbuild::LadderRow& row : ladderbuild::LadderGenerator(seed).rows(count)) {
    sqlite3_bind_int(insert, 1, row.id);
    sqlite3_bind_text(insert, 2, row.name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 3, row.flagPath);
    sqlite3_bind_int(insert, 4, row.score);
    sqlite3_bind_int(insert, 5, row.vipLevel);
    sqlite3_bind_int(insert, 6, 0);  // no endless score, as in the package
    sqlite3_bind_int(insert, 7, ratedByPower ? row.score : 0);
    require(sqlite3_step(insert) == SQLITE_DONE, "insert an opponent");
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  require(sqlite3_exec(db, "COMMIT; ANALYZE", nullptr, nullptr, nullptr) == SQLITE_OK,
          "commit the ladder");
}

// Prints the runs as usual, then each ratio of the fastest repetitions of two benchmarks
// (named with their arguments, "BM_List/20000") against its target.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Ratio {
    std::string label;
    std::string numerator;
    std::string denominator;
    double target;
    bool atMost;  // the ratio meets its target at or below it; else at or above it
  };

  explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration)
        continue;
      const std::string name =
          run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
      // In seconds: the two benchmarks of a ratio may report in different units.
      const double time =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (!fastest_.count(name) || time < fastest_[name])
        fastest_[name] = time;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Ratio& ratio : ratios_) {
      if (!fastest_.count(ratio.numerator) || !fastest_.count(ratio.denominator) ||
          fastest_[ratio.denominator] <= 0)
        continue;
      const double value = fastest_[ratio.numerator] / fastest_[ratio.denominator];
      const bool met = ratio.atMost ? value <= ratio.target : value >= ratio.target;
      std::printf("%-40s %8.2f (target %s %.1f): %s\n", ratio.label.c_str(), value,
                  ratio.atMost ? "<=" : ">=", ratio.target, met ? "met" : "NOT MET");
    }
  }

 private:
  std::vector<Ratio> ratios_;
  std::map<std::string, double> fastest_;
};

// Runs the program's benchmarks with the reporter on the folder `prepare` answers, then
// removes that folder. The exit status of main.
inline int runBenchmarks(int argc, char** argv, RatioReporter& reporter,
                         const std::function<std::string()>& prepare) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  const std::string folder = prepare();
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  return 0;
}

}  // namespace bench_support
