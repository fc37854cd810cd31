#include "Service/DataBase/WriteAheadLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

namespace {

constexpr const char* kWal = "wal";

// SQLite keeps a file's journal mode in its header, in the two format versions at offset 18
// (the write and the read version): 1 for a rollback journal, 2 for the write-ahead log. The
// header starts with this text and its terminating zero.
constexpr char kHeaderText[] = "SQLite format 3";
constexpr off_t kFormatVersionsOffset = 18;
constexpr unsigned char kRollbackVersion = 1;
constexpr unsigned char kLogVersion = 2;

[[nodiscard]] bool isKnownVersion(unsigned char version) {
  return version == kRollbackVersion || version == kLogVersion;
}

// Sets the format versions of the database file open on `fd` to the log's; false when the
// file does not start with a database header of a known version, or cannot be written.
[[nodiscard]] bool writeLogVersions(int fd) {
  unsigned char header[kFormatVersionsOffset + 2];
  const ssize_t read = ::pread(fd, header, sizeof header, 0);
  if (read < 0)
    return false;
  const unsigned char* versions = header + kFormatVersionsOffset;
  if (read != static_cast<ssize_t>(sizeof header) ||
      std::memcmp(header, kHeaderText, sizeof kHeaderText) != 0 || !isKnownVersion(versions[0]) ||
      !isKnownVersion(versions[1])) {
    errno = EINVAL;
    return false;
  }
  const unsigned char logVersions[] = {kLogVersion, kLogVersion};
  return ::pwrite(fd, logVersions, sizeof logVersions, kFormatVersionsOffset) ==
         static_cast<ssize_t>(sizeof logVersions);
}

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
  // The header's versions are all that SQLite's own switch changes in a file without a log
  // (besides its change counter and version stamps): set in place, a copy is switched without
  // opening a connection, reading its schema or making and removing an empty log. Nothing of
  // the copy is kept if this is cut short, so the write need not be synced.
  const int fd = ::open(path.c_str(), O_RDWR);
  bool switched = fd >= 0 && writeLogVersions(fd);
  const int error = errno;
  if (fd >= 0 && ::close(fd) != 0)
    switched = false;
  if (!switched)
    LOG_WARNING("%s cannot take the write-ahead log: %s", path.c_str(), std::strerror(error));
  return switched;
}

bool WriteAheadLog::holdsNoPages(const std::string& path) {
  struct stat info;
  return ::stat(pathOf(path).c_str(), &info) != 0 || info.st_size == 0;
}

std::string WriteAheadLog::pathOf(const std::string& path) {
  return path + "-wal";
}
