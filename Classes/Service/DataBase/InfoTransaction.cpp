/*
 * Opens a savepoint on construction and releases it in commit, or undoes it there or in the
 * destructor. A non-null db_ means the savepoint is still to be ended.
 */
#include "Service/DataBase/InfoTransaction.h"

#include <sqlite3.h>

#include "Service/DataBase/DataBaseService.h"
#include "engine/base/Log.h"

namespace {

[[nodiscard]] bool control(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
    return true;
  LOG_WARNING("%s on the configuration file failed: %s", sql, sqlite3_errmsg(db));
  return false;
}

}  // namespace

InfoTransaction::InfoTransaction() {
  sqlite3* db = DataBaseService::getInstance()->getConnet(true);
  if (db && control(db, "SAVEPOINT info_scope"))
    db_ = db;
}

InfoTransaction::~InfoTransaction() {
  if (db_)
    rollBack();
}

bool InfoTransaction::commit() {
  if (!db_)
    return false;
  if (control(db_, "RELEASE info_scope")) {
    // Cleared so that the destructor does not roll back what was just kept.
    db_ = nullptr;
    return true;
  }
  rollBack();
  return false;
}

void InfoTransaction::rollBack() {
  // The undo is the last resort: a failure of it is logged by control.
  static_cast<void>(control(db_, "ROLLBACK TO info_scope"));
  // ROLLBACK TO undoes the writes but leaves the savepoint open; RELEASE removes it.
  static_cast<void>(control(db_, "RELEASE info_scope"));
  db_ = nullptr;
}
