/*
 * Writes the leaderboard table in steps that are kept whole or undone whole. The constructor opens
 * a savepoint, the writing methods work inside it and note a failure in a shared flag, and
 * `commit` then either releases the savepoint or rolls it back. A step that is never committed is
 * undone by the destructor. Single rows go through a prepared statement kept per column, while
 * many rows go through one UPDATE that looks its values up in a map. Changes to much of a column
 * drop the indexes over it first and build them again afterwards.
 */
#include "Dao/RankUpdateBatch.h"

#include <vector>

#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/Log.h"

namespace {

// Savepoints of the same name may nest, as when RankList runs a growth step inside its own batch:
// RELEASE and ROLLBACK TO act on the innermost one.
constexpr const char* kSavepoint = "SAVEPOINT rank_update_batch";
constexpr const char* kRelease = "RELEASE rank_update_batch";
constexpr const char* kRollBack = "ROLLBACK TO rank_update_batch";
// The SQL function through which `setColumnOfRows` hands its values to its statement; it exists
// only while that statement runs, and only for statements of the game (never triggers or
// views).
constexpr const char* kValueOfRow = "rank_update_batch_value";

// rank_update_batch_value(id): the new value of the row, NULL for a row that is not named.
void valueOfRow(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
  const auto* values = static_cast<const RankUpdateBatch::RowValues*>(sqlite3_user_data(context));
  const auto found = values->find(sqlite3_value_int(arguments[0]));
  if (found == values->end()) {
    sqlite3_result_null(context);
  } else {
    sqlite3_result_int64(context, found->second);
  }
}

// An index of "Rank": its name and the statement that made it, as the file stores them.
struct StoredIndex {
  std::string name;
  std::string sql;
};

// The indexes of "Rank" over the column (none for an index SQLite made itself).
std::vector<StoredIndex> indexesOver(sqlite3* db, const std::string& column) {
  SqlStatement list(db,
                    "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1 "
                    "AND sql IS NOT NULL AND EXISTS (SELECT 1 FROM "
                    "pragma_index_info(sqlite_master.name) AS info WHERE info.name = ?2)");
  std::vector<StoredIndex> indexes;
  // A failed bind gives an empty list, so the writes then run with the indexes left in place:
  // slower, with the same result.
  if (!list.bind(1, std::string(Rank::CLAZZ)) || !list.bind(2, column))
    return indexes;
  while (list.nextRow()) indexes.push_back({list.columnText(0), list.columnText(1)});
  // The names and texts are copied out, so the query is finished before an index is dropped;
  // SQLite refuses the drop while a read is under way.
  return indexes;
}

int rowCount(sqlite3* db) {
  SqlStatement count(db, "SELECT count(*) FROM " + SqlStatement::quoteIdentifier(Rank::CLAZZ));
  return count.nextRow() ? sqlite3_column_int(count.handle(), 0) : 0;
}

[[nodiscard]] bool runText(sqlite3* db, const std::string& sql) {
  SqlStatement statement(db, sql);
  return statement.run();
}

[[nodiscard]] bool registerValues(sqlite3* db, const RankUpdateBatch::RowValues* values) {
  // SQLite keeps the bare pointer, so the map must outlive the registration. Null values pass a
  // null callback, which removes the function.
  return sqlite3_create_function_v2(db, kValueOfRow, 1, SQLITE_UTF8 | SQLITE_DIRECTONLY,
                                    const_cast<RankUpdateBatch::RowValues*>(values),
                                    values ? &valueOfRow : nullptr, nullptr, nullptr,
                                    nullptr) == SQLITE_OK;
}

}  // namespace

RankUpdateBatch::RankUpdateBatch() : db_(DataBaseService::getInstance()->getConnet(Rank::CLAZZ)) {
  open_ = db_ && execute(kSavepoint);
}

RankUpdateBatch::~RankUpdateBatch() {
  if (open_)
    rollBack();
}

bool RankUpdateBatch::execute(const char* sql) {
  SqlStatement statement(db_, sql);
  return statement.run();
}

void RankUpdateBatch::rollBack() {
  updates_.clear();
  // Cleared first so that the destructor does not roll back again, which could undo an enclosing
  // step's savepoint of the same name.
  open_ = false;
  // ROLLBACK TO undoes the changes but leaves the savepoint open; the RELEASE takes it away.
  if (!execute(kRollBack) || !execute(kRelease))
    LOG_ERROR("the leaderboard step could not be rolled back");
}

SqlStatement* RankUpdateBatch::updateOf(const std::string& column) {
  auto found = updates_.find(column);
  if (found == updates_.end()) {
    const std::string sql = "UPDATE " + SqlStatement::quoteIdentifier(Rank::CLAZZ) + " SET " +
                            SqlStatement::quoteIdentifier(column) + " = ?1 WHERE id = ?2";
    found = updates_.emplace(column, std::make_unique<SqlStatement>(db_, sql)).first;
  }
  return found->second.get();
}

bool RankUpdateBatch::setColumn(const std::string& column, int id, std::int64_t value) {
  if (!isGood())
    return false;
  SqlStatement* update = updateOf(column);
  // A statement that has run must be reset before SQLite accepts new bindings.
  sqlite3_reset(update->handle());
  // An id without a row changes 0 rows, which counts as a failure and dooms the whole step.
  const bool done = update->isValid() && update->bind(1, value) &&
                    update->bind(2, static_cast<std::int64_t>(id)) && update->run() &&
                    sqlite3_changes(db_) == 1;
  if (!done) {
    LOG_ERROR("leaderboard row %d: %s was not written", id, column.c_str());
    failed_ = true;
  }
  return done;
}

bool RankUpdateBatch::setColumnOfRows(const std::string& column, const RowValues& values) {
  if (!isGood())
    return false;
  if (values.empty())
    return true;
  const auto update = [this, &column, &values] { return updateNamedRows(column, values); };
  // With 1000 rows in the table, 500 named ones rebuild the indexes and 499 do not.
  const bool mostRows = values.size() * 2 >= static_cast<size_t>(rowCount(db_));
  const bool done = mostRows ? runWithIndexesMadeAnew(column, update) : update();
  if (!done) {
    LOG_ERROR("leaderboard: %s of %zu rows was not written", column.c_str(), values.size());
    failed_ = true;
  }
  return done;
}

bool RankUpdateBatch::runWithIndexesMadeAnew(const std::string& column,
                                             const std::function<bool()>& writes) {
  if (!isGood())
    return false;
  const std::vector<StoredIndex> rebuilt = indexesOver(db_, column);
  bool done = true;
  for (const StoredIndex& index : rebuilt)
    done = done && runText(db_, "DROP INDEX " + SqlStatement::quoteIdentifier(index.name));
  done = done && writes();
  // After a failure the dropped indexes are not rebuilt here: the rollback that `failed_` forces
  // in `commit` brings them back.
  for (const StoredIndex& index : rebuilt) done = done && runText(db_, index.sql);
  failed_ = failed_ || !done;
  return done;
}

bool RankUpdateBatch::updateNamedRows(const std::string& column, const RowValues& values) {
  bool done = false;
  if (registerValues(db_, &values)) {
    const std::string value = std::string(kValueOfRow) + "(id)";
    SqlStatement update(db_, "UPDATE " + SqlStatement::quoteIdentifier(Rank::CLAZZ) + " SET " +
                                 SqlStatement::quoteIdentifier(column) + " = " + value + " WHERE " +
                                 value + " IS NOT NULL");
    // Three named ids of which one has no row change 2 rows, not 3, so the update fails.
    done = update.run() && static_cast<std::size_t>(sqlite3_changes(db_)) == values.size();
  }
  // Removed before the values go away (the statement is finalized by now). The removal fails
  // only on a closed connection, and the step's answer is the update's.
  static_cast<void>(registerValues(db_, nullptr));
  return done;
}

bool RankUpdateBatch::run(const std::string& sql, const std::vector<SqlValue>& values) {
  if (!isGood())
    return false;
  SqlStatement statement(db_, sql);
  if (!statement.bindAll(values) || !statement.run())
    failed_ = true;
  return !failed_;
}

bool RankUpdateBatch::commit() {
  if (!open_)
    return false;
  if (failed_) {
    rollBack();
    return false;
  }
  updates_.clear();
  open_ = false;
  // Inside another transaction this only merges the step into it, and the outer one can still undo
  // it. For an outermost savepoint it is the real commit, which can fail and leave the transaction
  // open, hence the rollback below.
  if (execute(kRelease))
    return true;
  LOG_ERROR("the leaderboard step could not be committed");
  open_ = true;
  rollBack();
  return false;
}
