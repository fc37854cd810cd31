#include "Dao/RankUpdateBatch.h"

#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/Log.h"

namespace {
constexpr const char* kSavepoint = "SAVEPOINT rank_update_batch";
constexpr const char* kRelease = "RELEASE rank_update_batch";
constexpr const char* kRollBack = "ROLLBACK TO rank_update_batch";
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
  open_ = false;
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
  sqlite3_reset(update->handle());
  const bool done = update->isValid() && update->bind(1, value) &&
                    update->bind(2, static_cast<std::int64_t>(id)) && update->run() &&
                    sqlite3_changes(db_) == 1;
  if (!done) {
    LOG_ERROR("leaderboard row %d: %s was not written", id, column.c_str());
    failed_ = true;
  }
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
  if (execute(kRelease))
    return true;
  LOG_ERROR("the leaderboard step could not be committed");
  open_ = true;
  rollBack();
  return false;
}
