// Fixtures for the write tests: a save-file table that refuses writes (the writes fail as on a
// file that cannot take them, while reads go on), and a count of the transactions that reach
// the save file (each one a disk sync or more).
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "Service/DataBase/DataBaseService.h"

namespace write_fixtures {

// Every INSERT and UPDATE on the save-file table fails from now on, with "refused".
inline void refuseWrites(const std::string& table) {
  for (const char* operation : {"INSERT", "UPDATE"}) {
    const std::string sql = std::string("CREATE TRIGGER refuse_") + operation + "_" + table +
                            " BEFORE " + operation + " ON " + table +
                            " BEGIN SELECT RAISE(ABORT, 'refused'); END";
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, false, false, false)) << sql;
  }
}

// Takes back refuseWrites.
inline void allowWrites(const std::string& table) {
  for (const char* operation : {"INSERT", "UPDATE"}) {
    const std::string sql = std::string("DROP TRIGGER refuse_") + operation + "_" + table;
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, false, false, false)) << sql;
  }
}

// Counts the transactions committed on the save file while it lives.
class SaveCommitCounter {
 public:
  SaveCommitCounter() : db_(DataBaseService::getInstance()->getConnet(false)) {
    sqlite3_commit_hook(db_, &SaveCommitCounter::onCommit, this);
  }
  ~SaveCommitCounter() { sqlite3_commit_hook(db_, nullptr, nullptr); }
  SaveCommitCounter(const SaveCommitCounter&) = delete;
  SaveCommitCounter& operator=(const SaveCommitCounter&) = delete;

  int commits() const { return commits_; }

 private:
  static int onCommit(void* counter) {
    ++static_cast<SaveCommitCounter*>(counter)->commits_;
    return 0;
  }

  sqlite3* db_;
  int commits_ = 0;
};

}  // namespace write_fixtures
