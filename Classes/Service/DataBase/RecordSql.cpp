/*
 * Builds SQL texts from quoted names and parameters, with selectAll as the stem of the other
 * SELECTs.
 */
#include "Service/DataBase/RecordSql.h"

namespace {

std::string quoted(const std::string& name) {
  return SqlStatement::quoteIdentifier(name);
}

// "a", "b", "c" with the given separator after each name but the last.
std::string joinColumns(const ColumnValues& columns, const char* afterName, const char* between) {
  // For columns a and b, insert gets "a", "b" and update gets "a" = ?, "b" = ?, in the order of
  // the list, which the bound values must share.
  std::string text;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i > 0)
      text += between;
    text += quoted(columns[i].first) + afterName;
  }
  return text;
}

}  // namespace

std::string RecordSql::selectAll(const std::string& table) {
  return "SELECT * FROM " + quoted(table);
}

std::string RecordSql::selectWhere(const std::string& table, const std::string& column,
                                   bool firstOnly) {
  return selectAll(table) + " WHERE " + quoted(column) + " = ?1" + (firstOnly ? " LIMIT 0,1" : "");
}

std::string RecordSql::selectPage(const std::string& table) {
  // The fixed order gives pages a stable sequence, highest id first.
  return selectAll(table) + " ORDER BY " + quoted("id") + " DESC LIMIT ?1 OFFSET ?2";
}

std::string RecordSql::insert(const std::string& table, const ColumnValues& columns) {
  // SQLite accepts no empty column list, so a record without written columns needs this form.
  if (columns.empty())
    return "INSERT INTO " + quoted(table) + " DEFAULT VALUES";
  std::string placeholders;
  for (size_t i = 0; i < columns.size(); ++i) placeholders += i > 0 ? ", ?" : "?";
  return "INSERT INTO " + quoted(table) + " (" + joinColumns(columns, "", ", ") + ") VALUES (" +
         placeholders + ")";
}

std::string RecordSql::update(const std::string& table, const ColumnValues& columns) {
  std::string text = "UPDATE " + quoted(table) + " SET " + joinColumns(columns, " = ?", ", ");
  // SQLite numbers the plain "?" parameters from 1, so two columns take 1 and 2 and the id is
  // bound as ?3.
  return text + " WHERE " + quoted("id") + " = ?" + std::to_string(columns.size() + 1);
}

std::string RecordSql::deleteById(const std::string& table) {
  return "DELETE FROM " + quoted(table) + " WHERE " + quoted("id") + " = ?1";
}

std::string RecordSql::deleteAll(const std::string& table) {
  return "DELETE FROM " + quoted(table);
}
