/*
 * Keeps compiled statements by SQL text and lends each to one borrower at a time; `entries_` owns
 * them, and `lent_` leads from a lent pointer back to its entry.
 */
#include "Service/DataBase/StatementCache.h"

sqlite3_stmt* StatementCache::acquire(sqlite3* db, const std::string& sql) {
  auto found = entries_.find(sql);
  if (found == entries_.end()) {
    // Nothing is evicted: with 512 texts held, a 513th gets null while the known ones can still be
    // lent.
    if (entries_.size() >= kMaxStatements)
      return nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK ||
        !statement) {
      sqlite3_finalize(statement);
      return nullptr;  // the caller's own prepare reports the error
    }
    found = entries_.emplace(sql, Entry{statement, false}).first;
  }
  Entry& entry = found->second;
  if (entry.inUse)
    return nullptr;
  entry.inUse = true;
  // The address stays valid as `entries_` grows, since an unordered_map does not move its elements
  // on a rehash.
  lent_[entry.statement] = &entry;
  return entry.statement;
}

void StatementCache::release(sqlite3_stmt* statement) {
  auto found = lent_.find(statement);
  if (found == lent_.end())
    return;
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  found->second->inUse = false;
  lent_.erase(found);
}

void StatementCache::clear() {
  for (auto& [sql, entry] : entries_) sqlite3_finalize(entry.statement);
  entries_.clear();
  lent_.clear();
}
