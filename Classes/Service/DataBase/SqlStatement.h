// One prepared SQLite statement with bound parameters, finalized when it goes out of scope.
//
// Every value that goes into a statement goes through `bind`, never into the SQL text; only
// table and column names are written into the text, quoted with `quoteIdentifier`. A statement
// that fails to prepare, bind or step logs SQLite's message with the statement text and answers
// false; the statement is then unusable. The connection is borrowed and must outlive the
// statement. GL thread only.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <variant>

#include "Service/DataBase/StatementCache.h"

// A value bound to a statement: NULL, an integer, a real number or a text.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

class SqlStatement {
 public:
  // Prepares the first statement of the text; a null connection fails (logged). With a cache,
  // the statement is borrowed from it when it can be and given back when this one ends.
  SqlStatement(sqlite3* db, const std::string& sql, StatementCache* cache = nullptr);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  [[nodiscard]] bool isValid() const { return statement_ != nullptr; }
  [[nodiscard]] sqlite3_stmt* handle() const { return statement_; }

  // Binds the value to the parameter of that 1-based index.
  [[nodiscard]] bool bind(int index, const SqlValue& value);
  // Binds the values to the parameters 1, 2, ... in order.
  template <typename Container>
  [[nodiscard]] bool bindAll(const Container& values) {
    int index = 1;
    for (const SqlValue& value : values) {
      if (!bind(index++, value))
        return false;
    }
    return true;
  }

  // Advances to the next row: true while a row is there, false at the end or on an error
  // (`failed` tells them apart).
  [[nodiscard]] bool nextRow();
  // Runs the statement to its end, ignoring rows; true when it finished without an error.
  [[nodiscard]] bool run();
  [[nodiscard]] bool failed() const { return failed_; }

  // The text of a column of the current row, or null for a NULL column.
  [[nodiscard]] const char* columnText(int column) const;
  std::string columnName(int column) const;
  int columnCount() const;

  // An identifier in grave accents, inner grave accents doubled: safe for any class or
  // property name. Unlike a double-quoted name, SQLite never reads it as a text when no such
  // column exists, so a missing column is an error instead of a comparison with its name.
  static std::string quoteIdentifier(const std::string& name);
  // Whether the text holds no statement after its first one (blanks, semicolons and comments
  // may follow it). False when the first statement does not prepare.
  [[nodiscard]] static bool isSingleStatement(sqlite3* db, const std::string& sql);

 private:
  void fail(const char* what);

  sqlite3* db_;
  StatementCache* cache_ = nullptr;  // set while the statement is borrowed from it
  sqlite3_stmt* statement_ = nullptr;
  std::string sql_;
  bool failed_ = false;
};
