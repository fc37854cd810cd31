// Speed of the database layer, with the ratios that matter printed at the end of the run:
//   a configuration row by primary key through the record cache, through a prepared statement
//   (the mapping layer without the cache) and through SQL text run with a row callback
//   (targets: cache >= 20x faster than prepared, prepared >= 2x faster than SQL text);
//   50 save writes in one transaction (queued, then one commit) against one transaction per
//   write (target >= 10x).
// Runs on its own temporary writable folder with the built sample package.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "Model/Base/ClassFactory.h"
#include "Model/Base/ModelBase.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/AutoreleasePool.h"
#include "support/BenchSupport.h"

namespace {

constexpr int kRows = 1000;
constexpr int kWritesPerBatch = 50;

class BenchRowInfo : public ModelBase {
  DECLARE_MODEL_CLASS(BenchRowInfo)

 public:
  BenchRowInfo() { SetPropertys(); }
  void SetPropertys() override {
    setProperty("id", DataType::INT, &id);
    setProperty("name", DataType::STRING, &name);
    setProperty("damage", DataType::INT, &damage);
    setProperty("speed", DataType::FLOAT, &speed);
  }
  IntEnc id;
  std::string name;
  IntEnc damage;
  float speed = 0.0f;
};

class BenchSave : public ModelBase {
  DECLARE_MODEL_CLASS(BenchSave)

 public:
  BenchSave() { SetPropertys(); }
  void SetPropertys() override {
    setProperty("id", DataType::INT, &id);
    setProperty("count", DataType::INT, &count);
  }
  IntEnc id;
  IntEnc count;
};

IMPLEMENT_CLASS(BenchRowInfo)
IMPLEMENT_CLASS(BenchSave)

DataBaseService* service() {
  return DataBaseService::getInstance();
}

using bench_support::require;

void drainPool() {
  engine::AutoreleasePool::getInstance()->clear();
}

// The configuration rows the reads look up, inserted in one transaction with bound values.
void insertBenchRows(sqlite3* db) {
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO BenchRowInfo VALUES (?1, ?2, ?3, 1.5)", -1, &insert, nullptr);
  for (int id = 1; id <= kRows; ++id) {
    const std::string name = "gun" + std::to_string(id);
    sqlite3_bind_int(insert, 1, id);
    sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 3, id * 3);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// A fresh writable folder with the tables and rows of the benchmarks; answers the folder.
std::string prepareDataBases() {
  const std::string folder = bench_support::openPackageDataBases("database");
  require(service()->execSql(
              "CREATE TABLE BenchRowInfo (id INTEGER PRIMARY KEY, name TEXT, damage INTEGER,"
              " speed REAL)",
              false, true, false),
          "create BenchRowInfo");
  insertBenchRows(service()->getConnet(true));
  require(service()->execSql(
              "CREATE TABLE BenchSave (id INTEGER PRIMARY KEY AUTOINCREMENT, count INTEGER)", false,
              false, false),
          "create BenchSave");
  return folder;
}

int nextId(int& id) {
  return id = id % kRows + 1;
}

void BM_ConfigRowByIdThroughCache(benchmark::State& state) {
  int id = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        service()->findUniqueByProperty("BenchRowInfo", "id", nextId(id), nullptr, true));
  }
  drainPool();
}
BENCHMARK(BM_ConfigRowByIdThroughCache);

void BM_ConfigRowByIdThroughPreparedStatement(benchmark::State& state) {
  int id = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        service()->findUniqueByProperty("BenchRowInfo", "id", nextId(id), nullptr, false));
    drainPool();
  }
}
BENCHMARK(BM_ConfigRowByIdThroughPreparedStatement);

// The same row made into the same record, by SQL text with the id written in and a row
// callback that maps the columns.
int mapRow(void* target, int columns, char** values, char** names) {
  auto* record = static_cast<ModelBase*>(target);
  for (int column = 0; column < columns; ++column) {
    if (values[column])
      record->setPropertyValue(names[column], std::string(values[column]));
  }
  return 0;
}

void BM_ConfigRowByIdThroughSqlText(benchmark::State& state) {
  sqlite3* db = service()->getConnet(true);
  int id = 0;
  for (auto _ : state) {
    auto* record = ClassFactory::getInstance()->getClassByName<ModelBase>(BenchRowInfo::CLAZZ);
    record->setPropertyValue("id", -1);
    std::string sql =
        "SELECT * FROM [BenchRowInfo] WHERE id = " + std::to_string(nextId(id)) + " LIMIT 0,1";
    sqlite3_exec(db, sql.c_str(), &mapRow, record, nullptr);
    benchmark::DoNotOptimize(record);
    drainPool();
  }
}
BENCHMARK(BM_ConfigRowByIdThroughSqlText);

std::vector<BenchSave*>& saveRecords() {
  static std::vector<BenchSave*> records = [] {
    std::vector<BenchSave*> made;
    for (int i = 0; i < kWritesPerBatch; ++i) {
      auto* save = new BenchSave();
      require(service()->saveByAutoIncrement(save, true), "insert");
      made.push_back(save);
    }
    return made;
  }();
  return records;
}

void BM_SaveWritesInOneTransaction(benchmark::State& state) {
  for (auto _ : state) {
    for (BenchSave* save : saveRecords()) {
      save->count = save->count + 1;
      require(service()->saveOrUpdate(save, false, true), "queue");
    }
    require(service()->commit(), "commit");
  }
  state.SetItemsProcessed(state.iterations() * kWritesPerBatch);
}
BENCHMARK(BM_SaveWritesInOneTransaction)->Unit(benchmark::kMillisecond);

void BM_SaveWritesOneTransactionEach(benchmark::State& state) {
  for (auto _ : state) {
    for (BenchSave* save : saveRecords()) {
      save->count = save->count + 1;
      require(service()->saveOrUpdate(save, true, true), "update");
    }
  }
  state.SetItemsProcessed(state.iterations() * kWritesPerBatch);
}
BENCHMARK(BM_SaveWritesOneTransactionEach)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench_support::RatioReporter reporter(
      {{"cache vs prepared statement (x faster)", "BM_ConfigRowByIdThroughPreparedStatement",
        "BM_ConfigRowByIdThroughCache", 20, false},
       {"prepared statement vs SQL text (x faster)", "BM_ConfigRowByIdThroughSqlText",
        "BM_ConfigRowByIdThroughPreparedStatement", 2, false},
       {"one transaction vs one per write (x faster)", "BM_SaveWritesOneTransactionEach",
        "BM_SaveWritesInOneTransaction", 10, false}});
  return bench_support::runBenchmarks(argc, argv, reporter, prepareDataBases);
}
