// One step of writes on the leaderboard file ("RankList.db"), kept whole or not at all: a
// savepoint on the file's connection (a transaction of its own, or part of one already open),
// single-column updates of rows by id through one prepared UPDATE per column, reused for every
// row, the same for many rows at once in one pass over the table (`setColumnOfRows`, for a
// step that changes a large part of the ladder), and statements with bound values. `commit`
// keeps the step's writes only when every one of them succeeded; a step that fails, or that is
// left without `commit`, is rolled back.
//
//   RankUpdateBatch batch;
//   for (const auto& [id, rating] : ratings) batch.setColumn("PVPValue", id, rating);
//   if (!batch.commit()) LOG_ERROR(...);
//
// A write to a row that does not exist fails like any other. Reads on the connection see the
// step's writes at once. Lives on the stack of one step; the leaderboard connection must stay
// open while it lives. GL thread only.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Service/DataBase/SqlStatement.h"

class RankUpdateBatch {
 public:
  // New values of one column: row id -> value.
  using RowValues = std::unordered_map<int, std::int64_t>;

  RankUpdateBatch();
  ~RankUpdateBatch();
  RankUpdateBatch(const RankUpdateBatch&) = delete;
  RankUpdateBatch& operator=(const RankUpdateBatch&) = delete;

  // Whether the step could start (the leaderboard file is open) and no write failed yet.
  [[nodiscard]] bool isGood() const { return open_ && !failed_; }

  // Sets the column (a column name of "Rank", never a value from outside) of the row. A failed
  // write is logged and fails the step, so a caller that commits may leave the answer.
  bool setColumn(const std::string& column, int id, std::int64_t value);
  // Sets the column of every row named in `values`, in one statement that passes over the table
  // once (about half the cost of a setColumn per row when most rows change); rows not named are
  // not written. When at least half the rows are named, the column's indexes are dropped before
  // the statement and made again after it from the file's own index statements (sorting an
  // index once afresh costs far less than moving every row's entry); a failure rolls that back
  // with the step. Fails like setColumn when a named row does not exist.
  [[nodiscard]] bool setColumnOfRows(const std::string& column, const RowValues& values);
  // Runs `writes`, which change the column (a column name of "Rank") in most rows, with the
  // column's indexes dropped before them and made again after them as setColumnOfRows does;
  // false, failing the step, when the writes or an index failed.
  [[nodiscard]] bool runWithIndexesMadeAnew(const std::string& column,
                                            const std::function<bool()>& writes);
  // Runs a statement with its `?` parameters bound to the values in order.
  [[nodiscard]] bool run(const std::string& sql, const std::vector<SqlValue>& values = {});

  // Ends the step keeping its writes; false (and rolled back) when a write failed or the step
  // could not start.
  [[nodiscard]] bool commit();

 private:
  [[nodiscard]] bool execute(const char* sql);
  // The one statement of setColumnOfRows; false (not logged) when it failed.
  [[nodiscard]] bool updateNamedRows(const std::string& column, const RowValues& values);
  void rollBack();
  [[nodiscard]] SqlStatement* updateOf(const std::string& column);

  sqlite3* db_ = nullptr;
  bool open_ = false;
  bool failed_ = false;
  std::map<std::string, std::unique_ptr<SqlStatement>> updates_;
};
