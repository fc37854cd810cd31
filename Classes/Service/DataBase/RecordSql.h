// The texts of the statements the mapping layer builds. Only table and column names are written
// into a text, quoted; every value is a "?" parameter that the caller binds, in the order the
// parameters appear. Stateless; any thread.
#pragma once

#include <string>

#include "Service/DataBase/RecordRows.h"

class RecordSql {
 public:
  // SELECT * FROM t
  static std::string selectAll(const std::string& table);
  // SELECT * FROM t WHERE column = ?1, only the first row when `firstOnly`.
  static std::string selectWhere(const std::string& table, const std::string& column,
                                 bool firstOnly);
  // SELECT * FROM t ORDER BY id DESC LIMIT ?1 OFFSET ?2
  static std::string selectPage(const std::string& table);
  // INSERT INTO t (columns) VALUES (?, ...), or DEFAULT VALUES without columns.
  static std::string insert(const std::string& table, const ColumnValues& columns);
  // UPDATE t SET column = ?, ... WHERE id = ?N (N = the number of columns + 1).
  static std::string update(const std::string& table, const ColumnValues& columns);
  // DELETE FROM t WHERE id = ?1
  static std::string deleteById(const std::string& table);
  // DELETE FROM t
  static std::string deleteAll(const std::string& table);
};
