// Prepared statements of one connection kept for reuse, keyed by their SQL text, so that the
// statements the mapping layer builds from class and property names are compiled once.
//
// `acquire` lends a statement and marks it in use; `release` resets it and clears its bindings
// for the next user. A statement that is in use (a read nested in another read of the same
// text) or that does not fit any more is not lent: the caller prepares its own. Only texts
// without values in them belong here (values are always bound), so the number of texts stays
// small; a cap guards it anyway. Every statement must be finalized before its connection closes:
// `clear` does it. GL thread only.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <string>
#include <unordered_map>

class StatementCache {
 public:
  static constexpr std::size_t kMaxStatements = 512;

  StatementCache() = default;
  ~StatementCache() { clear(); }
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;

  // A prepared statement for the text, or null when the caller must prepare its own.
  [[nodiscard]] sqlite3_stmt* acquire(sqlite3* db, const std::string& sql);
  void release(sqlite3_stmt* statement);
  void clear();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    sqlite3_stmt* statement = nullptr;
    bool inUse = false;
  };
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<sqlite3_stmt*, Entry*> lent_;
};
