// A scope that groups the immediate writes of one step on the save file into one transaction,
// so that the step costs one disk sync instead of one per write:
//
//   SaveTransaction transaction;
//   ... saveOrUpdate (record, true, ...) ...
//   if (!transaction.commit()) LOG_ERROR(...);
//
// The writes answer as usual while the scope is open, but they reach the file only when
// `commit` answers true; a scope left without `commit` (or whose commit fails) is rolled back,
// and the records written in it no longer claim rows (see RecordWriter). A scope opened inside
// another one is a savepoint of it: its commit keeps its writes for the outer scope to commit.
// When the scope cannot be opened (the save file is not open), each write runs on its own and
// its own answer tells. Queued writes are not touched until a `commit` of the queue, which
// writes its save-file records inside the open scope. Lives on the stack of one step; the save
// connection must stay open while it lives. GL thread only.
#pragma once

class DataBaseService;

class SaveTransaction {
 public:
  SaveTransaction();
  explicit SaveTransaction(DataBaseService* dataBase);
  ~SaveTransaction();
  SaveTransaction(const SaveTransaction&) = delete;
  SaveTransaction& operator=(const SaveTransaction&) = delete;

  // Whether the scope's transaction is open.
  [[nodiscard]] bool isOpen() const { return open_; }
  // Ends the scope keeping its writes; false when they were rolled back instead. A scope that
  // could not be opened answers true: its writes answered for themselves.
  [[nodiscard]] bool commit();

 private:
  DataBaseService* dataBase_;
  bool open_ = false;
};
