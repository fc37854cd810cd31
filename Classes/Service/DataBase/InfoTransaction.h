// A scope that makes the writes of one step on the configuration file one transaction:
//
//   InfoTransaction transaction;
//   ... saveOrUpdate (configuration record, true, ...), execSql (..., info) ...
//   if (!transaction.commit()) LOG_ERROR(...);
//
// A scope left without `commit`, or whose commit fails, is rolled back; the records written in
// it may then hold values the file no longer has, so the caller drops their cached tables
// (`DataBaseCache::dropTable`) either way. A scope opened inside another one is a savepoint of
// it. When the file is not open the scope is not open and `commit` answers false. Lives on the
// stack of one step. GL thread only.
#pragma once

struct sqlite3;

class InfoTransaction {
 public:
  InfoTransaction();
  ~InfoTransaction();
  InfoTransaction(const InfoTransaction&) = delete;
  InfoTransaction& operator=(const InfoTransaction&) = delete;

  [[nodiscard]] bool isOpen() const { return db_ != nullptr; }
  // Ends the scope keeping its writes; false when they were rolled back instead.
  [[nodiscard]] bool commit();

 private:
  void rollBack();

  sqlite3* db_ = nullptr;
};
