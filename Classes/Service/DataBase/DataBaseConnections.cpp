#include "Service/DataBase/DataBaseConnections.h"

#include "Service/DataBase/DataBaseFiles.h"
#include "engine/base/Log.h"

namespace {

// The game is the only user of its files: holding the file lock from the first statement on
// spares every later statement the lock calls and the journal checks.
bool holdFileLock(sqlite3* db) {
  return sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr) ==
         SQLITE_OK;
}

// A cheap read that fails when the file is not a database (SQLite opens lazily).
bool looksLikeDataBase(sqlite3* db) {
  return sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) ==
         SQLITE_OK;
}

}  // namespace

DataBaseConnections::~DataBaseConnections() {
  for (DataBaseKind kind : {DataBaseKind::SAVE, DataBaseKind::CONFIG, DataBaseKind::RANK}) {
    close(kind);
  }
}

const char* DataBaseConnections::fileName(DataBaseKind kind) {
  switch (kind) {
    case DataBaseKind::SAVE:
      return "Grimwarden.db";
    case DataBaseKind::CONFIG:
      return "Grimwarden_info.db";
    case DataBaseKind::RANK:
      return "RankList.db";
  }
  return "Grimwarden.db";
}

DataBaseKind DataBaseConnections::kindOf(const std::string& className) {
  if (className == "Rank")
    return DataBaseKind::RANK;
  return isInfo(className) ? DataBaseKind::CONFIG : DataBaseKind::SAVE;
}

bool DataBaseConnections::isInfo(const std::string& className) {
  return className.find("Info") != std::string::npos;
}

bool DataBaseConnections::open(DataBaseKind kind) {
  // A connection that cannot close (a statement still running on it) stays as it is: a second
  // handle beside it would find the file locked, and the first would never be closed.
  if (!close(kind))
    return false;
  const std::string path = DataBaseFiles::writablePathOf(fileName(kind));
  return prepareFile(kind, path) && openPath(kind, path);
}

bool DataBaseConnections::close(DataBaseKind kind) {
  sqlite3*& handle = handles_[index(kind)];
  if (!handle)
    return true;
  statements_[index(kind)].clear();
  if (sqlite3_close(handle) != SQLITE_OK) {
    LOG_NOTE("closing %s failed: %s", fileName(kind), sqlite3_errmsg(handle));
    return false;
  }
  handle = nullptr;
  return true;
}

bool DataBaseConnections::allOpen() const {
  for (sqlite3* handle : handles_) {
    if (!handle)
      return false;
  }
  return true;
}

bool DataBaseConnections::prepareFile(DataBaseKind kind, const std::string& path) {
  if (DataBaseFiles::exists(path))
    return true;
  // A journal without its database belongs to no file we are about to install.
  DataBaseFiles::removeSideFiles(path);
  if (DataBaseFiles::installPackaged(fileName(kind), path) >= 0)
    return true;
  reportFailure(kind, SQLITE_CANTOPEN,
                "cannot copy the packaged " + std::string(fileName(kind)) + " to " + path);
  return false;
}

bool DataBaseConnections::openPath(DataBaseKind kind, const std::string& path) {
  sqlite3* db = nullptr;
  int result = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (result == SQLITE_OK && !(holdFileLock(db) && looksLikeDataBase(db)))
    result = sqlite3_errcode(db);
  if (result != SQLITE_OK) {
    reportFailure(kind, result,
                  "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
    sqlite3_close(db);
    return false;
  }
  handles_[index(kind)] = db;
  reportSuccess(kind);
  return true;
}

void DataBaseConnections::reportFailure(DataBaseKind kind, int result, const std::string& text) {
  failure_ = text;
  if (text == lastReported_)
    return;
  lastReported_ = text;
  if (kind != DataBaseKind::RANK)
    LOG_NOTE("DataBaseService::init    res = %d shibai", result);
  LOG_NOTE("%s", text.c_str());
}

void DataBaseConnections::reportSuccess(DataBaseKind kind) {
  if (kind != DataBaseKind::RANK)
    LOG_NOTE("DataBaseService::init    res = %d chenggong", SQLITE_OK);
  if (allOpen())
    failure_.clear();
}
