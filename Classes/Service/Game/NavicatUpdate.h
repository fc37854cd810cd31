// The update channel of the save file: SQL text the Java side delivers with a version number.
//
// The text holds statements separated by "#" (empty pieces skipped). An update runs only when
// its version is above the stored one (the `DataBase` save row 0; -1 without that row). Its
// statements run in order inside one save transaction, under an SQLite authorizer that allows
// only row changes (INSERT, UPDATE, DELETE, and the reads they need) on the tables the save
// file already has: no ATTACH, PRAGMA, schema change or transaction control. Any refused or
// failing statement rolls the whole update back and keeps the old version; the version row is
// written only once the statements are committed. The record cache of every table the
// statements wrote is dropped afterwards, so no cached copy hides the change or writes old
// values back.
//
// Stateless. GL thread only; the save file must be open.
#pragma once

#include <string>

class NavicatUpdate {
 public:
  // True when the update was committed and its version stored.
  [[nodiscard]] static bool apply(const std::string& sql, int version);
  // The version of the last update applied: the `DataBase` row 0, or -1 without it.
  static int storedVersion();
};
