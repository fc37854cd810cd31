// Whether a database file can be relied on, checked for real by SQLite before the game uses it.
//
// A usable file is not empty, holds whole pages (a file cut short is not: SQLite reads the
// missing bytes as zeros and would go on), passes SQLite's integrity check, holds every
// expected table and, when it is opened to be written, takes a write. The integrity check is
// SQLite's quick one (the pages and their structure) unless the whole check is asked for: that
// one also compares every index with its table, which finds a damaged index the quick check
// passes, at the cost of reading every row once per index. The write is probed with
// a write transaction that is rolled back: the file keeps its bytes. A file in WAL mode whose
// log still holds commits (its last session did not close it) has them moved into the file
// before it is checked, as SQLite's next checkpoint would. Files that are only read are opened
// immutable: no lock, no side file made beside them. A verdict names the first problem found
// in one readable text.
//
// Stateless; the connection given is borrowed. GL thread only.
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

class DataBaseCheck {
 public:
  struct Verdict {
    // SQLITE_OK for a usable file, otherwise the result code that fits the problem.
    int result = SQLITE_OK;
    std::string problem;
    [[nodiscard]] bool usable() const { return result == SQLITE_OK; }
  };

  // How much of the file is checked: for a copy just installed from a packaged file known to be
  // usable, only its size and a write (its pages and tables are the packaged file's); else
  // SQLite's integrity check of the pages and their structure, or also of every index against
  // its table, then the expected tables.
  enum class Depth { INSTALLED_COPY, QUICK, WHOLE };

  // The connection opened for reading and writing on the file at the path; `expectedTables` is
  // not looked at for an installed copy.
  static Verdict checkWritable(sqlite3* db, const std::string& path,
                               const std::vector<std::string>& expectedTables, Depth depth);
  // A file that is only read and that nobody writes meanwhile (a backup, a packaged file);
  // opened read-only and immutable for the quick check.
  static Verdict checkReadable(const std::string& path,
                               const std::vector<std::string>& expectedTables);
  // The tables of the file without SQLite's own, in name order; empty when it cannot be read.
  static std::vector<std::string> tablesOf(const std::string& path);
};
