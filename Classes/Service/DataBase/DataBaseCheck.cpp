#include "Service/DataBase/DataBaseCheck.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "Service/DataBase/WriteAheadLog.h"

namespace {

using Verdict = DataBaseCheck::Verdict;

// The probe's write: the header's user version set to the value it holds, inside a transaction
// that is rolled back. It dirties the first page as any write would, without changing the
// schema: a rolled-back schema change would make SQLite read the whole schema again.
constexpr const char* kUserVersion = "PRAGMA user_version";

Verdict fault(int result, std::string problem) {
  return Verdict{result, std::move(problem)};
}

// The first column of every row of the statement; false (the message in `error`) on an error.
[[nodiscard]] bool readTexts(sqlite3* db, const char* sql, std::vector<std::string>& rows,
                             Verdict& error) {
  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  while (result == SQLITE_OK && (result = sqlite3_step(statement)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    result = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  if (result == SQLITE_DONE)
    return true;
  error = fault(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
  return false;
}

long long readNumber(sqlite3* db, const char* sql) {
  std::vector<std::string> rows;
  Verdict ignored;
  return readTexts(db, sql, rows, ignored) && !rows.empty() ? std::atoll(rows.front().c_str()) : 0;
}

[[nodiscard]] bool tablesIn(sqlite3* db, std::vector<std::string>& tables, Verdict& error) {
  return readTexts(db,
                   "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                   "'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                   tables, error);
}

long long sizeOf(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}

Verdict checkIntegrity(sqlite3* db, DataBaseCheck::Depth depth) {
  const char* pragma =
      depth == DataBaseCheck::Depth::WHOLE ? "PRAGMA integrity_check" : "PRAGMA quick_check";
  std::vector<std::string> rows;
  Verdict error;
  if (!readTexts(db, pragma, rows, error)) {
    if (error.result != SQLITE_NOTADB)
      error.problem = "it fails the integrity check: " + error.problem;
    return error;
  }
  if (rows.size() == 1 && rows.front() == "ok")
    return {};
  // SQLite's first lines name the database and the first faults; the rest adds little.
  std::string found = rows.empty() ? "no answer" : rows.front();
  for (size_t row = 1; row < rows.size() && row < 3; ++row) found += "; " + rows[row];
  return fault(SQLITE_CORRUPT, "it fails the integrity check: " + found);
}

// SQLite never writes part of a page; a file shorter than its pages lost its end. The size is
// taken after the first read, which rolls back a journal left by an interrupted write.
Verdict checkWholePages(sqlite3* db, const std::string& path) {
  const long long needed = readNumber(db, "PRAGMA page_count") * readNumber(db, "PRAGMA page_size");
  const long long size = sizeOf(path);
  if (size >= needed)
    return {};
  return fault(SQLITE_CORRUPT, "it is cut short: " + std::to_string(size) + " of " +
                                   std::to_string(needed) + " bytes");
}

Verdict checkTables(sqlite3* db, const std::vector<std::string>& expected) {
  std::vector<std::string> present;
  Verdict error;
  if (!tablesIn(db, present, error))
    return error;
  std::string missing;
  for (const std::string& table : expected) {
    if (!std::binary_search(present.begin(), present.end(), table))
      missing += (missing.empty() ? "" : ", ") + table;
  }
  if (missing.empty())
    return {};
  return fault(SQLITE_CORRUPT, "it lacks the tables " + missing);
}

// A copy just installed holds the packaged file's tables: its integrity and its tables are those
// of the packaged file.
Verdict checkContent(sqlite3* db, const std::string& path,
                     const std::vector<std::string>& expectedTables, DataBaseCheck::Depth depth) {
  if (sizeOf(path) == 0)
    return fault(SQLITE_NOTADB, "the file is empty");
  Verdict verdict = checkWholePages(db, path);
  if (depth == DataBaseCheck::Depth::INSTALLED_COPY)
    return verdict;
  if (verdict.usable())
    verdict = checkIntegrity(db, depth);
  if (verdict.usable())
    verdict = checkTables(db, expectedTables);
  return verdict;
}

// A file in WAL mode may hold commits in its log that are not in the file yet (its last session
// ended without closing it); they are moved into the file first, as SQLite would at its next
// checkpoint, so that the file's size and pages are checked with every commit in them.
Verdict settleLog(sqlite3* db) {
  std::string problem;
  if (WriteAheadLog::moveIntoFile(db, problem))
    return {};
  return fault(sqlite3_extended_errcode(db), "its write-ahead log cannot be applied: " + problem);
}

// The path as an SQLite file name URI that opens the file read-only and immutable: SQLite takes
// no lock and makes no side file beside it (a file in WAL mode would otherwise get a "-wal" and
// a "-shm"). For files that nobody writes while they are read: a backup, a packaged file.
std::string immutableUri(const std::string& path) {
  std::string uri = "file:";
  for (const unsigned char c : path) {
    if (c == '?' || c == '#' || c == '%' || c < 0x20 || c >= 0x7f) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + "?mode=ro&immutable=1";
}

int openImmutable(const std::string& path, sqlite3*& db) {
  return sqlite3_open_v2(immutableUri(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                         nullptr);
}

// The probe writes nothing that must survive, so it runs without disk syncs; the setting the
// connection had is put back afterwards.
Verdict probeWrite(sqlite3* db) {
  if (sqlite3_db_readonly(db, "main") == 1)
    return fault(SQLITE_READONLY, "it is read-only");
  const std::string synchronous =
      "PRAGMA synchronous = " + std::to_string(readNumber(db, "PRAGMA synchronous"));
  sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
  const std::string rewrite =
      std::string(kUserVersion) + " = " + std::to_string(readNumber(db, kUserVersion));
  int result = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (result == SQLITE_OK)
    result = sqlite3_exec(db, rewrite.c_str(), nullptr, nullptr, nullptr);
  Verdict verdict;
  if (result != SQLITE_OK)
    verdict = fault(sqlite3_extended_errcode(db),
                    std::string("it cannot be written: ") + sqlite3_errmsg(db));
  if (!sqlite3_get_autocommit(db))
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_exec(db, synchronous.c_str(), nullptr, nullptr, nullptr);
  return verdict;
}

}  // namespace

DataBaseCheck::Verdict DataBaseCheck::checkWritable(sqlite3* db, const std::string& path,
                                                    const std::vector<std::string>& expectedTables,
                                                    Depth depth) {
  Verdict verdict = settleLog(db);
  if (verdict.usable())
    verdict = checkContent(db, path, expectedTables, depth);
  return verdict.usable() ? probeWrite(db) : verdict;
}

DataBaseCheck::Verdict DataBaseCheck::checkReadable(
    const std::string& path, const std::vector<std::string>& expectedTables) {
  sqlite3* db = nullptr;
  Verdict verdict;
  if (openImmutable(path, db) != SQLITE_OK) {
    verdict = fault(SQLITE_CANTOPEN, db ? sqlite3_errmsg(db) : "out of memory");
  } else {
    verdict = checkContent(db, path, expectedTables, Depth::QUICK);
  }
  sqlite3_close(db);
  return verdict;
}

std::vector<std::string> DataBaseCheck::tablesOf(const std::string& path) {
  std::vector<std::string> tables;
  sqlite3* db = nullptr;
  Verdict ignored;
  if (openImmutable(path, db) != SQLITE_OK || !tablesIn(db, tables, ignored)) {
    tables.clear();
  }
  sqlite3_close(db);
  return tables;
}
