// The writes of the record mapping: a record written at once (INSERT or UPDATE by its id), the
// queue of records written together by `commit`, deletes, and SQL text run as it is given.
//
// A write that does not happen is never reported as done: a failing statement, and an UPDATE
// that changes no row, answer false with a log line. A record inserted with id -1 takes the id
// of its new row, so saving it again updates that row. `commit` writes the queued records of
// each database file in one transaction: either all of them reach the file or none does; the
// records whose write failed stay queued for the next commit, and the commit answers false.
//
// Scopes group the immediate writes of one step on the save file into one transaction (one
// disk sync instead of one per write); nested scopes are savepoints of the outermost one. A
// scope that is rolled back takes the records written in it out of the record cache and gives
// the ones it inserted their id -1 again, so nothing in memory claims a row the file lacks.
// A record that still waits in the write queue (a battle's, written at once in the scope)
// stays the record the cache answers unless the scope made its row: the next commit writes it,
// and the reads go on with it instead of a copy from the file that lacks its queued changes.
// While a scope is open, a write or SQL text on the save file after SQLite ended the scope's
// transaction (after an I/O error) is refused. Holds one reference on each queued record and on
// each record written in an open scope. Borrows the connections and the reader; GL thread only.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Model/Base/ModelBase.h"
#include "Service/DataBase/DataBaseConnections.h"
#include "Service/DataBase/RecordReader.h"
#include "engine/base/RefPtr.h"

class RecordWriter {
 public:
  RecordWriter(DataBaseConnections& connections, RecordReader& reader)
      : connections_(connections), reader_(reader) {}
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  // Runs one or more statements of SQL text as given; logs the text, or SQLite's message.
  [[nodiscard]] bool execSql(const std::string& sql, DataBaseKind kind);
  // Runs one statement with the values bound to its parameters 1, 2, ... (values beyond the
  // statement's highest parameter are not used). Refused, logged, when the text holds more
  // than one statement or more parameters than values.
  [[nodiscard]] bool execSql(const std::string& sql, const std::vector<SqlValue>& values,
                             DataBaseKind kind);
  // Now: INSERT (with the existence check, when the id has no row) or UPDATE. Queued: the
  // record waits for commit, and is cached at once when its row exists.
  [[nodiscard]] bool save(ModelBase* record, bool now, bool checkExisting);
  [[nodiscard]] bool commit();
  [[nodiscard]] bool deleteRecord(const std::string& className, ModelBase* record);
  [[nodiscard]] bool deleteAll(const std::string& className);

  // Opens a scope on the save file; false when it cannot (the file is not open).
  [[nodiscard]] bool openScope();
  // Closes the innermost scope: kept, its writes join the enclosing scope or, for the
  // outermost, reach the file; otherwise (or when that fails) they are rolled back. Answers
  // whether they were kept.
  [[nodiscard]] bool closeScope(bool keep);

  std::size_t queuedCount() const { return queue_.size(); }
  [[nodiscard]] bool isQueued(const ModelBase* record) const;

 private:
  struct Written {
    bool ok = false;
    bool inserted = false;
    sqlite3_int64 rowId = 0;
  };

  Written write(ModelBase* record, bool checkExisting);
  Written insert(sqlite3* db, ModelBase* record);
  Written update(sqlite3* db, ModelBase* record);
  // What a finished write means for the record: the id of its new row, and the cache.
  void settle(ModelBase* record, const Written& written);
  // The connection for SQL text of that file, or null (logged) when it is not open or the save
  // file's scope has ended.
  [[nodiscard]] sqlite3* connectionForSql(const std::string& sql, DataBaseKind kind) const;
  [[nodiscard]] bool inScope(DataBaseKind kind) const {
    return kind == DataBaseKind::SAVE && !scopes_.empty();
  }
  // Takes back what the writes of the scopes since `mark` did to the records in memory.
  void undoScopedSince(std::size_t mark);
  void releaseScopedSince(std::size_t mark);
  void enqueue(ModelBase* record);
  // Takes the matching records out of the queue: their rows are gone, so a later commit must
  // not write them back.
  void dropQueued(const std::function<bool(const ModelBase*)>& matches);
  // Writes the queued records of one file in one transaction; answers the records to keep.
  std::vector<ModelBase*> commitFile(DataBaseKind kind, const std::vector<ModelBase*>& records);

  DataBaseConnections& connections_;
  RecordReader& reader_;
  std::vector<engine::RefPtr<ModelBase>> queue_;

  struct ScopedWrite {
    engine::RefPtr<ModelBase> record;
    bool tookId;    // an insert gave the record the id of its new row
    bool inserted;  // the write made the record's row
  };
  std::vector<ScopedWrite> scoped_;
  // Where each open scope's writes begin in scoped_, outermost first.
  std::vector<std::size_t> scopes_;
};
