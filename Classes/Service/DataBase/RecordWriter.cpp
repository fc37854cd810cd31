/*
 * Writes records to their database files, at once or from a queue that commit empties, and keeps
 * the record cache in step. write chooses between insert and update; settle then gives a new
 * record its row id and caches it, which must wait until the write has succeeded. Scopes are
 * nested savepoints on the save file: settle logs writes made inside one in scoped_, and scopes_
 * remembers where each scope's part of that log begins, so that closeScope can undo the changes in
 * memory along with the rows.
 */
#include "Service/DataBase/RecordWriter.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <unordered_set>
#include <utility>

#include "Service/DataBase/DataBaseCache.h"
#include "Service/DataBase/RecordRows.h"
#include "Service/DataBase/RecordSql.h"
#include "Service/DataBase/SqlStatement.h"
#include "engine/base/Log.h"

namespace {

// commit handles the files in this order; a kind left out here would have its queued records
// neither written nor put back.
constexpr DataBaseKind kAllKinds[] = {DataBaseKind::SAVE, DataBaseKind::CONFIG, DataBaseKind::RANK};

DataBaseKind kindOfRecord(const ModelBase* record) {
  return DataBaseConnections::kindOf(record->getClassName());
}

// Runs a transaction control statement; failures are logged.
[[nodiscard]] bool control(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
    return true;
  LOG_ERROR("%s failed: %s", sql, message ? message : sqlite3_errmsg(db));
  // SQLite allocates the message and the caller must free it; freeing null does nothing.
  sqlite3_free(message);
  return false;
}

// Keeps the order of the columns, since the statement's parameters are bound by position.
std::vector<SqlValue> valuesOf(const ColumnValues& columns) {
  std::vector<SqlValue> values;
  values.reserve(columns.size());
  for (const auto& column : columns) values.push_back(column.second);
  return values;
}

}  // namespace

// Compares pointers, so two records of the same row count as different entries.
bool RecordWriter::isQueued(const ModelBase* record) const {
  return std::find(queue_.begin(), queue_.end(), record) != queue_.end();
}

// Both execSql overloads get their connection here. Autocommit being on while a scope is open
// means SQLite has already ended the scope's transaction.
sqlite3* RecordWriter::connectionForSql(const std::string& sql, DataBaseKind kind) const {
  sqlite3* db = connections_.get(kind);
  if (!db) {
    LOG_ERROR("execSql: %s is not open: %s", DataBaseConnections::fileName(kind), sql.c_str());
    return nullptr;
  }
  // Run outside the scope, the statement would be committed on its own.
  if (inScope(kind) && sqlite3_get_autocommit(db)) {
    LOG_ERROR("execSql: the transaction of the save file has ended; not run: %s", sql.c_str());
    return nullptr;
  }
  return db;
}

bool RecordWriter::execSql(const std::string& sql, DataBaseKind kind) {
  sqlite3* db = connectionForSql(sql, kind);
  if (!db)
    return false;
  char* message = nullptr;
  // sqlite3_exec runs every statement in the text, so several separated by semicolons are allowed
  // here, unlike in the overload with values.
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) {
    engine::log("execSql: %s", sql.c_str());
    return true;
  }
  LOG_ERROR("execSql %s shibai: %s", sql.c_str(), message ? message : sqlite3_errmsg(db));
  sqlite3_free(message);
  return false;
}

bool RecordWriter::execSql(const std::string& sql, const std::vector<SqlValue>& values,
                           DataBaseKind kind) {
  sqlite3* db = connectionForSql(sql, kind);
  if (!db)
    return false;
  SqlStatement statement(db, sql);
  if (!statement.isValid())
    return false;
  // A prepared statement covers just the first statement of its text; without this check the rest
  // would be dropped silently.
  if (!SqlStatement::isSingleStatement(db, sql)) {
    LOG_ERROR("execSql: not one statement, not run: %s", sql.c_str());
    return false;
  }
  // This is the highest parameter index, so a repeated ?1 needs one value. Surplus values are
  // ignored, while missing ones stop the call before anything runs.
  const int parameters = sqlite3_bind_parameter_count(statement.handle());
  if (parameters > static_cast<int>(values.size())) {
    LOG_ERROR("execSql: %d parameters for %zu values, not run: %s", parameters, values.size(),
              sql.c_str());
    return false;
  }
  // SQLite counts parameters from 1 and the vector from 0.
  for (int index = 1; index <= parameters; ++index) {
    if (!statement.bind(index, values[index - 1]))
      return false;
  }
  if (!statement.run())
    return false;
  engine::log("execSql: %s", sql.c_str());
  return true;
}

// With `now` the answer tells whether the row was written; without it, true means just that the
// record is queued, and write errors surface in commit. `checkExisting` has no effect on a queued
// record, because commit checks in every case.
bool RecordWriter::save(ModelBase* record, bool now, bool checkExisting) {
  if (!record) {
    LOG_WARNING("saveOrUpdate: no record");
    return false;
  }
  if (now) {
    Written written = write(record, checkExisting);
    if (written.ok)
      settle(record, written);
    return written.ok;
  }
  enqueue(record);
  const int id = RecordRows::idOf(record);
  if (id == RecordRows::kNoRowId)
    return true;
  ModelBase* existing =
      reader_.findUnique(record->getClassName(), "id", std::to_string(id), nullptr, true);
  // Once its row is known to exist, the queued record takes its place in the cache, so later
  // cached reads see the unsaved changes. A blank answer or a failed lookup leaves the cache
  // alone, and the record stays queued.
  if (existing && RecordRows::idOf(existing) != RecordRows::kNoRowId) {
    DataBaseCache::getInstance()->cache(record);
  }
  return true;
}

void RecordWriter::enqueue(ModelBase* record) {
  if (isQueued(record))
    return;
  queue_.push_back(record);
}

// Touches the file but neither the record's id nor its place in the cache; the caller passes the
// result to settle when the write holds. A default Written stands for failure.
RecordWriter::Written RecordWriter::write(ModelBase* record, bool checkExisting) {
  const std::string className = record->getClassName();
  sqlite3* db = connections_.get(kindOfRecord(record));
  if (!db) {
    LOG_ERROR("saveOrUpdate: the database of %s is not open", className.c_str());
    return {};
  }
  if (inScope(kindOfRecord(record)) && sqlite3_get_autocommit(db)) {
    LOG_ERROR("saveOrUpdate: the transaction of the save file has ended; %s not written",
              className.c_str());
    return {};
  }
  const int id = RecordRows::idOf(record);
  // Without the check the row must already exist, since update fails when it matches none.
  if (!checkExisting)
    return update(db, record);
  if (id == RecordRows::kNoRowId)
    return insert(db, record);
  ModelBase* existing = reader_.findUnique(className, "id", std::to_string(id), nullptr, true);
  // Null means the lookup failed, so it is unknown whether the row exists; guessing an insert or
  // update is avoided.
  if (!existing)
    return {};
  // A record with id 7 and no row yet is inserted with that id, as writtenColumns leaves out only
  // the id -1.
  return RecordRows::idOf(existing) == RecordRows::kNoRowId ? insert(db, record)
                                                            : update(db, record);
}

RecordWriter::Written RecordWriter::insert(sqlite3* db, ModelBase* record) {
  const ColumnValues columns = RecordRows::writtenColumns(record);
  SqlStatement statement(db, RecordSql::insert(record->getClassName(), columns),
                         &connections_.statements(kindOfRecord(record)));
  Written written;
  written.inserted = true;
  written.ok = statement.bindAll(valuesOf(columns)) && statement.run();
  // Has to be read straight after the insert, because the connection keeps just the latest row id.
  if (written.ok)
    written.rowId = sqlite3_last_insert_rowid(db);
  return written;
}

RecordWriter::Written RecordWriter::update(sqlite3* db, ModelBase* record) {
  const ColumnValues columns = RecordRows::writtenColumns(record);
  const int id = RecordRows::idOf(record);
  SqlStatement statement(db, RecordSql::update(record->getClassName(), columns),
                         &connections_.statements(kindOfRecord(record)));
  Written written;
  written.ok =
      statement.bindAll(valuesOf(columns)) &&
      statement.bind(static_cast<int>(columns.size()) + 1, static_cast<std::int64_t>(id)) &&
      statement.run();
  // SQLite counts matched rows even when their values stay the same, so zero means no row has this
  // id.
  if (written.ok && sqlite3_changes(db) == 0) {
    LOG_ERROR("saveOrUpdate: %s has no row with id %d, nothing written",
              record->getClassName().c_str(), id);
    written.ok = false;
  }
  return written;
}

// Has to run after the write succeeded, and for a transaction of commit's own, after COMMIT.
void RecordWriter::settle(ModelBase* record, const Written& written) {
  bool tookId = false;
  if (written.inserted && RecordRows::idOf(record) == RecordRows::kNoRowId) {
    // SQLite row ids have 64 bits and record ids are ints; one that does not fit is logged and the
    // record keeps -1 rather than a truncated id.
    if (written.rowId > INT_MAX || written.rowId < INT_MIN) {
      LOG_WARNING("row id %lld of %s does not fit an id", static_cast<long long>(written.rowId),
                  record->getClassName().c_str());
    } else {
      RecordRows::setId(record, static_cast<int>(written.rowId));
      tookId = true;
    }
  }
  DataBaseCache::getInstance()->cache(record);
  // Inside a scope the row can still be rolled back, so what was changed in memory is noted for
  // undoScopedSince.
  if (inScope(kindOfRecord(record)))
    scoped_.push_back({record, tookId, written.inserted});
}

bool RecordWriter::openScope() {
  sqlite3* db = connections_.get(DataBaseKind::SAVE);
  if (!db || !control(db, "SAVEPOINT write_scope"))
    return false;
  // The mark is the log's current length: with three writes logged so far, this scope's entries
  // start at index 3.
  scopes_.push_back(scoped_.size());
  return true;
}

// Must be paired with an openScope that answered true. False means the scope's writes were undone,
// whether the caller asked for that or the release failed.
bool RecordWriter::closeScope(bool keep) {
  if (scopes_.empty())
    return false;
  const std::size_t mark = scopes_.back();
  const bool outermost = scopes_.size() == 1;
  sqlite3* db = connections_.get(DataBaseKind::SAVE);
  const bool kept = keep && db && control(db, "RELEASE write_scope");
  if (!kept && db) {
    // A failed release of the outermost scope may leave its transaction open. The undo is the
    // last resort: a failure of it is logged by control, and the scope answers false anyway.
    if (outermost) {
      // With autocommit on there is no transaction left, and a ROLLBACK would only log an error.
      if (!sqlite3_get_autocommit(db))
        static_cast<void>(control(db, "ROLLBACK"));
    } else {
      // ROLLBACK TO undoes the writes but leaves the savepoint on SQLite's stack, so it is
      // released as well; otherwise the next close would act on this one, which has the same name.
      static_cast<void>(control(db, "ROLLBACK TO write_scope"));
      static_cast<void>(control(db, "RELEASE write_scope"));
    }
  }
  // Dropped before the undo, whichever way the scope ended, so the marks stay level with the
  // savepoints.
  scopes_.pop_back();
  if (!kept)
    undoScopedSince(mark);
  // An inner scope that was kept leaves its entries in the log, because the scope around it may
  // still roll them back.
  if (!kept || outermost)
    releaseScopedSince(mark);
  return kept;
}

void RecordWriter::undoScopedSince(std::size_t mark) {
  // Goes from the newest entry back to the mark: with mark 2 and five entries it visits indexes 4,
  // 3 and 2.
  for (std::size_t i = scoped_.size(); i > mark; --i) {
    const ScopedWrite& entry = scoped_[i - 1];
    ModelBase* record = entry.record.get();
    // A record the queue still holds is what the next commit writes: while its row exists the
    // cache keeps answering it, so that no read goes on with a copy that lacks its changes.
    if (entry.inserted || !isQueued(record))
      DataBaseCache::getInstance()->removeRecord(record);
    // The id came from a row that is gone, so the next save must insert again instead of looking
    // for that row.
    if (entry.tookId)
      RecordRows::setId(record, RecordRows::kNoRowId);
  }
}

void RecordWriter::releaseScopedSince(std::size_t mark) {
  scoped_.erase(scoped_.begin() + static_cast<std::ptrdiff_t>(mark), scoped_.end());
}

bool RecordWriter::commit() {
  LOG_NOTE("commit:size%d", static_cast<int>(queue_.size()));
  std::vector<engine::RefPtr<ModelBase>> pending;
  // Emptying the queue first lets records be queued during the commit without disturbing the
  // loops; `pending` keeps the records alive for the raw pointers used below.
  pending.swap(queue_);
  std::unordered_set<ModelBase*> kept;
  // Each file has its own transaction, so a failure in one does not hold back the records of
  // another.
  for (DataBaseKind kind : kAllKinds) {
    std::vector<ModelBase*> ofFile;
    for (const engine::RefPtr<ModelBase>& record : pending) {
      if (kindOfRecord(record.get()) == kind)
        ofFile.push_back(record.get());
    }
    if (ofFile.empty())
      continue;
    for (ModelBase* record : commitFile(kind, ofFile)) kept.insert(record);
  }
  // The records kept go back to the queue; the others are let go with `pending`.
  for (engine::RefPtr<ModelBase>& record : pending) {
    // The second test avoids a double entry for a record that was queued again meanwhile.
    if (kept.count(record.get()) && !isQueued(record.get()))
      queue_.push_back(std::move(record));
  }
  return kept.empty();
}

// Answers the records that were not written and must stay queued, which is the whole list when the
// transaction as a whole is lost.
std::vector<ModelBase*> RecordWriter::commitFile(DataBaseKind kind,
                                                 const std::vector<ModelBase*>& records) {
  sqlite3* db = connections_.get(kind);
  if (!db) {
    LOG_ERROR("commit: %s is not open; %zu records stay queued",
              DataBaseConnections::fileName(kind), records.size());
    return records;
  }
  // Inside an open scope the records join the scope's transaction.
  const bool ownTransaction = !inScope(kind);
  if (ownTransaction && !control(db, "BEGIN"))
    return records;
  // Successful writes wait here until COMMIT: a rollback then finds no record with an id or cache
  // entry taken from a lost row.
  std::vector<std::pair<ModelBase*, Written>> done;
  std::vector<ModelBase*> failed;
  for (ModelBase* record : records) {
    Written written = write(record, true);
    if (written.ok) {
      done.emplace_back(record, written);
      continue;
    }
    failed.push_back(record);
    // Some errors make SQLite roll back the entire transaction, so the writes in `done` are lost
    // too. Inside a scope, write's own check refuses the remaining records instead.
    if (ownTransaction && sqlite3_get_autocommit(db)) {
      LOG_ERROR("commit: SQLite ended the transaction on %s; every record stays queued",
                DataBaseConnections::fileName(kind));
      return records;
    }
  }
  // A COMMIT can fail and leave the transaction open, which would make the next BEGIN fail.
  if (ownTransaction && !control(db, "COMMIT")) {
    // Every record stays queued either way; a failed rollback is logged by control.
    static_cast<void>(control(db, "ROLLBACK"));
    return records;
  }
  for (const auto& [record, written] : done) settle(record, written);
  // Single failures do not stop the others from being committed; just these records go back to the
  // queue.
  return failed;
}

bool RecordWriter::deleteRecord(const std::string& className, ModelBase* record) {
  if (!record) {
    LOG_WARNING("deleteModel %s: no record", className.c_str());
    return false;
  }
  DataBaseKind kind = DataBaseConnections::kindOf(className);
  SqlStatement statement(connections_.get(kind), RecordSql::deleteById(className),
                         &connections_.statements(kind));
  // Deleting an id without a row still succeeds in SQLite, so the record is dropped from cache and
  // queue in that case too.
  if (!statement.bind(1, static_cast<std::int64_t>(RecordRows::idOf(record))) || !statement.run()) {
    return false;
  }
  DataBaseCache::getInstance()->removeRecord(record);
  // A queued record left in place would be inserted again by the next commit.
  dropQueued([record](const ModelBase* queued) { return queued == record; });
  return true;
}

bool RecordWriter::deleteAll(const std::string& className) {
  // Configuration tables live in the configuration file; every other class in the save file.
  DataBaseKind kind =
      DataBaseConnections::isInfo(className) ? DataBaseKind::CONFIG : DataBaseKind::SAVE;
  SqlStatement statement(connections_.get(kind), RecordSql::deleteAll(className),
                         &connections_.statements(kind));
  if (!statement.run())
    return false;
  // Cache and queue are cleared only after the DELETE has run, so a failure leaves both as they
  // were.
  DataBaseCache::getInstance()->delCache(className);
  dropQueued([&className](const ModelBase* queued) { return queued->getClassName() == className; });
  return true;
}

// Moves the matching records to the end, keeping the order of the rest, and takes them over into
// `dropped`. Releasing one may run its destructor, which then finds the queue already consistent.
void RecordWriter::dropQueued(const std::function<bool(const ModelBase*)>& matches) {
  auto firstDropped = std::stable_partition(
      queue_.begin(), queue_.end(),
      [&](const engine::RefPtr<ModelBase>& record) { return !matches(record.get()); });
  // Released only once the queue no longer lists them.
  std::vector<engine::RefPtr<ModelBase>> dropped(std::make_move_iterator(firstDropped),
                                                 std::make_move_iterator(queue_.end()));
  queue_.erase(firstDropped, queue_.end());
}
