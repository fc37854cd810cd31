// Speed of opening the save file at start-up, with the ratio that matters printed at the end of
// the run: the opening after a clean close (SQLite's quick check) against the opening after a
// session that did not close the file (the whole check, which also compares every index with
// its table). Target: a clean start is at least 2x faster, so that only a start after an
// unclean end pays for the whole check.
//
// The save file is the packaged one grown by a table of kRows rows with an index on its text
// column: large enough that the checks, not the disk syncs of opening and closing, make the
// difference (the whole check reads every row once more per index).
// Runs on its own temporary writable folder with the built sample package.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "Service/DataBase/DataBaseFiles.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SaveOpenMarker.h"
#include "support/BenchSupport.h"

namespace {

constexpr int kRows = 100000;

using bench_support::require;

DataBaseService* service() {
  return DataBaseService::getInstance();
}

// The grown table, inserted in one transaction with bound values.
void growTheSave(sqlite3* db) {
  require(sqlite3_exec(db,
                       "CREATE TABLE BenchHistory (id INTEGER PRIMARY KEY, label TEXT, amount "
                       "INTEGER); CREATE INDEX BenchHistoryByLabel ON BenchHistory (label); BEGIN",
                       nullptr, nullptr, nullptr) == SQLITE_OK,
          "create BenchHistory");
  sqlite3_stmt* insert = nullptr;
  require(sqlite3_prepare_v2(db, "INSERT INTO BenchHistory VALUES (?1, ?2, ?3)", -1, &insert,
                             nullptr) == SQLITE_OK,
          "prepare BenchHistory");
  for (int id = 1; id <= kRows; ++id) {
    const std::string label = "reward-" + std::to_string(id * 7919 % kRows);
    sqlite3_bind_int(insert, 1, id);
    sqlite3_bind_text(insert, 2, label.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 3, id % 500);
    require(sqlite3_step(insert) == SQLITE_DONE, "insert a row");
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  require(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK, "commit the rows");
}

std::string prepareDataBases() {
  const std::string folder = bench_support::openPackageDataBases("save-open");
  growTheSave(service()->getConnet(false));
  return folder;
}

// Closes the save file cleanly and opens it again, after leaving the marker of an unclean end
// in place when `unclean`.
void reopenTheSave(benchmark::State& state, bool unclean) {
  const std::string save = DataBaseFiles::writablePathOf(DataBaseService::kSaveFile);
  for (auto _ : state) {
    require(service()->closeData(), "close the save");
    if (unclean)
      require(SaveOpenMarker::place(save), "leave the marker");
    require(service()->initDataBase(), "open the save");
  }
}

void BM_OpenSaveAfterCleanClose(benchmark::State& state) {
  reopenTheSave(state, false);
}
BENCHMARK(BM_OpenSaveAfterCleanClose)->Unit(benchmark::kMillisecond);

void BM_OpenSaveAfterUncleanClose(benchmark::State& state) {
  reopenTheSave(state, true);
}
BENCHMARK(BM_OpenSaveAfterUncleanClose)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench_support::RatioReporter reporter(
      {{"clean vs unclean close (x faster)", "BM_OpenSaveAfterUncleanClose",
        "BM_OpenSaveAfterCleanClose", 2, false}});
  return bench_support::runBenchmarks(argc, argv, reporter, prepareDataBases);
}
