/*
 * Begins a transaction only when the connection is in autocommit mode, and ends only one it began,
 * which open_ records.
 */
#include "Service/DataBase/LeaderboardTransaction.h"

#include <sqlite3.h>

#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/Log.h"

LeaderboardTransaction::LeaderboardTransaction()
    : db_(DataBaseService::getInstance()->getConnet(Rank::CLAZZ)) {
  // A transaction already running is joined, not nested.
  open_ = db_ && sqlite3_get_autocommit(db_) != 0 && run("BEGIN");
}

LeaderboardTransaction::~LeaderboardTransaction() {
  if (open_)
    static_cast<void>(run("ROLLBACK"));
}

bool LeaderboardTransaction::commit() {
  if (!open_)
    return true;
  // Cleared first, so the destructor never issues a second ROLLBACK.
  open_ = false;
  if (run("COMMIT"))
    return true;
  // A COMMIT refused because the file is busy leaves the transaction running.
  static_cast<void>(run("ROLLBACK"));
  return false;
}

bool LeaderboardTransaction::run(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
    return true;
  LOG_ERROR("%s failed on the leaderboard: %s", sql, sqlite3_errmsg(db_));
  return false;
}
