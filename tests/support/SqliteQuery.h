// Reads one value straight from an open SQLite connection, past the game's own mapping and
// cache, so tests can check what a file really holds.
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

namespace testing_support {

struct FirstText {
  bool prepared = false;  // false: `error` holds SQLite's message
  bool hasRow = false;    // a first row whose first column is not NULL
  std::string text;       // that column as text
  std::string error;
};

// Runs the statement with the texts bound to its parameters in order and answers the first
// column of its first row.
FirstText queryFirstText(sqlite3* db, const std::string& sql,
                         const std::vector<std::string>& textParameters = {});

}  // namespace testing_support
