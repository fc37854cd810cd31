// File helpers shared by the database tests: paths in the test's writable folder and in the
// built package, whole-file reads, and a direct look into a database file that bypasses the
// game's own layer.
#pragma once

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Service/DataBase/DataBaseFiles.h"
#include "support/SqliteQuery.h"
#include "support/TestEnvironment.h"

namespace test_files {

inline std::string writable(const std::string& name) {
  return testing_support::writableDir() + name;
}

inline std::string packaged(const std::string& name) {
  return testing_support::packageDir() + "/Resources/" + name;
}

inline bool exists(const std::string& path) {
  return std::ifstream(path).good();
}

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether the writable folder's file holds the packaged file's content: its bytes, apart from
// the header stamps that the install's switch to the write-ahead log rewrites.
inline bool holdsPackagedContent(const std::string& file) {
  return DataBaseFiles::sameDataBaseContent(writable(file), packaged(file));
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The first column of the first row of a query on the file, as text ("" without a row, or
// "error: <message>"). Opened for writing, as the game opens it, so that a journal left by an
// interrupted write is rolled back first.
inline std::string queryFile(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string answer;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    answer = std::string("error: ") + sqlite3_errmsg(db);
  } else {
    const auto first = testing_support::queryFirstText(db, sql);
    answer = first.prepared ? first.text : "error: " + first.error;
  }
  sqlite3_close(db);
  return answer;
}

}  // namespace test_files
