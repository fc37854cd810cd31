#include "Service/DataBase/WriteAheadLog.h"

#include <sys/stat.h>

#include "engine/base/Log.h"

namespace {

constexpr const char* kWal = "wal";

// The text of the first column of the statement's first row ("" when there is none).
std::string firstText(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  std::string text;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
    text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  return text;
}

[[nodiscard]] bool execute(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

bool WriteAheadLog::use(sqlite3* db, const std::string& path) {
  // NORMAL is safe only with the log: with a rollback journal it could leave a damaged file
  // after a power cut, so a file that keeps its rollback journal keeps FULL.
  if (firstText(db, "PRAGMA journal_mode = WAL") == kWal &&
      execute(db, "PRAGMA synchronous = NORMAL")) {
    return true;
  }
  LOG_WARNING("%s keeps its rollback journal: %s", path.c_str(), sqlite3_errmsg(db));
  return false;
}

bool WriteAheadLog::isUsedBy(sqlite3* db) {
  return firstText(db, "PRAGMA journal_mode") == kWal;
}

bool WriteAheadLog::moveIntoFile(sqlite3* db, std::string& problem) {
  if (!isUsedBy(db))
    return true;
  int logged = 0;
  int moved = 0;
  const int result =
      sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, &logged, &moved);
  if (result == SQLITE_OK && logged == moved)
    return true;
  problem = result == SQLITE_OK ? "the log still holds pages" : sqlite3_errmsg(db);
  return false;
}

bool WriteAheadLog::switchCopy(const std::string& path) {
  sqlite3* db = nullptr;
  // Nothing of the copy is kept if this is cut short, so SQLite need not sync it; the exclusive
  // lock keeps SQLite from making a "-shm" file beside it.
  bool switched = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                  execute(db, "PRAGMA locking_mode = EXCLUSIVE") &&
                  execute(db, "PRAGMA synchronous = OFF") &&
                  firstText(db, "PRAGMA journal_mode = WAL") == kWal;
  if (!switched)
    LOG_WARNING("%s cannot take the write-ahead log: %s", path.c_str(),
                db ? sqlite3_errmsg(db) : "out of memory");
  // Closing moves the (empty) log into the file and deletes it.
  switched = sqlite3_close(db) == SQLITE_OK && switched;
  return switched;
}

bool WriteAheadLog::holdsNoPages(const std::string& path) {
  struct stat info;
  return ::stat(pathOf(path).c_str(), &info) != 0 || info.st_size == 0;
}

std::string WriteAheadLog::pathOf(const std::string& path) {
  return path + "-wal";
}
