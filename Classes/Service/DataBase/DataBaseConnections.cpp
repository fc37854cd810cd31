#include "Service/DataBase/DataBaseConnections.h"

#include <utility>

#include "Service/DataBase/DataBaseCheck.h"
#include "Service/DataBase/DataBaseFiles.h"
#include "Service/DataBase/PackagedTableList.h"
#include "Service/DataBase/SaveOpenMarker.h"
#include "Service/DataBase/WriteAheadLog.h"
#include "engine/base/Log.h"

namespace {

// The game is the only user of its files: holding the file lock from the first statement on
// spares every later statement the lock calls and the journal checks.
[[nodiscard]] bool holdFileLock(sqlite3* db) {
  return sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr) ==
         SQLITE_OK;
}

// Only the save file keeps a marker of its open sessions: it takes the game's writes.
[[nodiscard]] bool marksSessions(DataBaseKind kind) {
  return kind == DataBaseKind::SAVE;
}

// No integrity check for a copy just installed (the packaged file passed it a moment ago), the
// whole check for a file whose last session did not close it, else the quick one.
DataBaseCheck::Depth checkDepthFor(DataBaseKind kind, const std::string& path, bool installed) {
  if (installed)
    return DataBaseCheck::Depth::INSTALLED_COPY;
  if (!marksSessions(kind) || !SaveOpenMarker::isPresent(path))
    return DataBaseCheck::Depth::QUICK;
  LOG_NOTE("%s was not closed cleanly: its integrity is checked whole", path.c_str());
  return DataBaseCheck::Depth::WHOLE;
}

// Opens the file for reading and writing (never creating it) into `db`, checks it against the
// tables it must hold and, once it is found usable, puts it into WAL mode.
DataBaseCheck::Verdict openChecked(DataBaseKind kind, const std::string& path, bool installed,
                                   const std::vector<std::string>& expectedTables, sqlite3*& db) {
  const int result = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (result == SQLITE_OK && holdFileLock(db)) {
    const DataBaseCheck::Verdict verdict = DataBaseCheck::checkWritable(
        db, path, expectedTables, checkDepthFor(kind, path, installed));
    // A file that keeps its rollback journal is still safe to use, only slower to write.
    if (verdict.usable())
      static_cast<void>(WriteAheadLog::use(db, path));
    return verdict;
  }
  if (!db)
    return {SQLITE_NOMEM, "out of memory"};
  return {sqlite3_errcode(db), sqlite3_errmsg(db)};
}

}  // namespace

DataBaseConnections::~DataBaseConnections() {
  // A failed close is logged; nothing else can be done while the connections go away.
  static_cast<void>(closeAll());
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
  bool installed = false;
  return prepareFile(kind, path, installed) && openPath(kind, path, installed);
}

bool DataBaseConnections::close(DataBaseKind kind) {
  sqlite3*& handle = handles_[index(kind)];
  if (!handle)
    return true;
  statements_[index(kind)].clear();
  if (sqlite3_close(handle) != SQLITE_OK) {
    LOG_ERROR("closing %s failed: %s", fileName(kind), sqlite3_errmsg(handle));
    return false;
  }
  handle = nullptr;
  if (marksSessions(kind))
    SaveOpenMarker::remove(DataBaseFiles::writablePathOf(fileName(kind)));
  return true;
}

bool DataBaseConnections::closeAll() {
  bool closed = true;
  for (DataBaseKind kind : {DataBaseKind::SAVE, DataBaseKind::CONFIG, DataBaseKind::RANK}) {
    closed = close(kind) && closed;
  }
  return closed;
}

bool DataBaseConnections::allOpen() const {
  for (sqlite3* handle : handles_) {
    if (!handle)
      return false;
  }
  return true;
}

const std::vector<std::string>& DataBaseConnections::expectedTables(const std::string& fileName) {
  static const std::vector<std::string> kNone;
  const std::string packaged = DataBaseFiles::packagedPathOf(fileName);
  if (packaged.empty())
    return kNone;
  auto known = packagedTables_.find(packaged);
  if (known != packagedTables_.end())
    return known->second;
  std::vector<std::string> tables;
  if (!PackagedTableList::readFor(packaged, tables))
    tables = DataBaseCheck::tablesOf(packaged);
  return packagedTables_.emplace(packaged, std::move(tables)).first->second;
}

bool DataBaseConnections::isBackupUsable(const std::string& fileName) {
  const std::string backup = DataBaseFiles::backupPathOf(DataBaseFiles::writablePathOf(fileName));
  const DataBaseCheck::Verdict verdict =
      DataBaseCheck::checkReadable(backup, expectedTables(fileName));
  if (!verdict.usable())
    logErrorOnce("the backup " + backup + " is not restored: " + verdict.problem);
  return verdict.usable();
}

bool DataBaseConnections::holdsPackagedFile(DataBaseKind kind) {
  const std::string packaged = DataBaseFiles::packagedPathOf(fileName(kind));
  const std::string path = DataBaseFiles::writablePathOf(fileName(kind));
  // Commits not yet moved into the file are in its log.
  return !packaged.empty() && WriteAheadLog::holdsNoPages(path) &&
         DataBaseFiles::sameDataBaseContent(path, packaged);
}

bool DataBaseConnections::needsInstall(const std::string& path) {
  if (!DataBaseFiles::exists(path))
    return true;
  // An empty file holds nothing to keep; with a backup beside it, the backup decides.
  if (!DataBaseFiles::isEmpty(path) || DataBaseFiles::exists(DataBaseFiles::backupPathOf(path)))
    return false;
  LOG_WARNING("%s is empty and has no backup: the packaged file is installed", path.c_str());
  return true;
}

void DataBaseConnections::installMissing(const std::vector<DataBaseKind>& kinds) {
  std::vector<DataBaseFiles::PackagedInstall> installs;
  std::vector<DataBaseKind> installing;
  for (DataBaseKind kind : kinds) {
    const std::string path = DataBaseFiles::writablePathOf(fileName(kind));
    if (get(kind) || !needsInstall(path))
      continue;
    // A journal without its database belongs to no file we are about to install.
    DataBaseFiles::removeSideFiles(path);
    installs.push_back({fileName(kind), path, -1, ""});
    installing.push_back(kind);
  }
  // Nothing worth keeping is at the paths: see prepareFile for why the folder may wait.
  DataBaseFiles::installPackagedTogether(installs, DataBaseFiles::FolderSync::DEFERRED);
  // A failed install is made again, and reported, by the file's own open.
  for (size_t i = 0; i < installs.size(); ++i)
    justInstalled_[index(installing[i])] = installs[i].copied >= 0;
}

bool DataBaseConnections::prepareFile(DataBaseKind kind, const std::string& path, bool& installed) {
  installed = justInstalled_[index(kind)] && DataBaseFiles::exists(path);
  justInstalled_[index(kind)] = false;
  if (installed || !needsInstall(path))
    return true;
  // A journal without its database belongs to no file we are about to install.
  DataBaseFiles::removeSideFiles(path);
  std::string problem;
  // Nothing worth keeping is at the path: a rename lost to a power cut only means the file is
  // installed again, so the folder is flushed by the first commit on the file.
  installed = DataBaseFiles::installPackaged(fileName(kind), path,
                                             DataBaseFiles::FolderSync::DEFERRED, problem) >= 0;
  if (installed)
    return true;
  reportFailure(kind, SQLITE_CANTOPEN, problem);
  return false;
}

bool DataBaseConnections::openPath(DataBaseKind kind, const std::string& path, bool installed) {
  static const std::vector<std::string> kSameAsPackaged;
  sqlite3* db = nullptr;
  const DataBaseCheck::Verdict verdict = openChecked(
      kind, path, installed, installed ? kSameAsPackaged : expectedTables(fileName(kind)), db);
  if (!verdict.usable()) {
    reportFailure(kind, verdict.result, "cannot open " + path + ": " + verdict.problem);
    sqlite3_close(db);
    return false;
  }
  handles_[index(kind)] = db;
  // Without the marker (logged) the file is still open and usable; only a crash of this session
  // would be checked quickly at the next start.
  if (marksSessions(kind))
    static_cast<void>(SaveOpenMarker::place(path));
  reportSuccess(kind);
  return true;
}

void DataBaseConnections::reportFailure(DataBaseKind kind, int result, const std::string& text) {
  failure_ = text;
  if (kind == DataBaseKind::RANK) {
    logErrorOnce(text);
  } else {
    logErrorOnce(
        engine::formatText("DataBaseService::init    res = %d shibai: %s", result, text.c_str()));
  }
}

void DataBaseConnections::reportSuccess(DataBaseKind kind) {
  if (kind != DataBaseKind::RANK)
    LOG_NOTE("DataBaseService::init    res = %d chenggong", SQLITE_OK);
  if (allOpen()) {
    failure_.clear();
    reported_.clear();
  }
}

void DataBaseConnections::logErrorOnce(const std::string& text) {
  if (reported_.insert(text).second)
    LOG_ERROR("%s", text.c_str());
}
