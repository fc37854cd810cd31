/*
 * Opens packaged SQLite files read-only and compares a table's columns with the properties a
 * record registers, in both directions. The columns come from SQLite's own table description, and
 * each one is matched by name and kind, or as a nested record through its "_id" suffix. Names
 * matched on the way are collected, and the registered properties are then checked against that
 * collection. Mismatches are non-fatal failures, so one run lists them all.
 */
#include "Model/Config/PackagedTables.h"

#include <gtest/gtest.h>

#include <map>

#include "support/TestEnvironment.h"

namespace config_test {
namespace {

// The name of the nested-record property a "<name>_id" column belongs to, or "".
std::string nestedPropertyOf(ModelBase* record, const std::string& column) {
  const std::string suffix = "_id";
  // The length test comes first because the subtraction on unsigned sizes would wrap for a shorter
  // name. A column called just "_id" is turned away too, as no property name would be left.
  if (column.size() <= suffix.size() ||
      column.compare(column.size() - suffix.size(), suffix.size(), suffix) != 0)
    return "";
  const std::string name = column.substr(0, column.size() - suffix.size());
  return record->getPropertyType(name) == DataType::MODEL ? name : "";
}

}  // namespace

sqlite3* openPackaged(const std::string& fileName) {
  const std::string path = testing_support::packageDir() + "/Resources/" + fileName;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, and it has to be closed as well.
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

std::vector<Column> columnsOf(sqlite3* db, const std::string& table) {
  std::vector<Column> columns;
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT name, type FROM pragma_table_info(?)", -1, &statement, nullptr);
  sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    // The text pointers last only until the next step or the finalize, so they are copied into
    // strings here.
    columns.push_back({reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                       reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))});
  }
  sqlite3_finalize(statement);
  return columns;
}

void expectColumnsMatchProperties(sqlite3* db, ModelBase* record,
                                  const std::set<std::string>& unregistered) {
  static const std::map<std::string, DataType> kindOfSqlType = {
      {"INTEGER", DataType::INT}, {"REAL", DataType::FLOAT}, {"TEXT", DataType::STRING}};
  const std::string table = record->getClassName();
  const std::vector<Column> columns = columnsOf(db, table);
  // An unknown table yields no rows rather than an error, so an empty list is how a missing table
  // is noticed.
  EXPECT_FALSE(columns.empty()) << table << " has no table";
  std::set<std::string> mapped;
  for (const Column& column : columns) {
    SCOPED_TRACE(table + "." + column.name);
    const DataType kind = record->getPropertyType(column.name);
    const std::string nested = nestedPropertyOf(record, column.name);
    // The nested reading applies only when no property carries the column's full name; a property
    // registered as "x_id" itself is compared by kind below.
    if (kind == DataType::UNKNOWN && !nested.empty()) {
      EXPECT_EQ(column.type, "INTEGER");
      mapped.insert(nested);
    } else if (kindOfSqlType.count(column.type) && kind == kindOfSqlType.at(column.type)) {
      mapped.insert(column.name);
    } else {
      // The exception list excuses the column alone. Its name is not added to mapped, so a
      // property registered under it with another kind still fails in the loop below.
      EXPECT_TRUE(unregistered.count(table + "." + column.name))
          << "a column of type " << column.type << " registered with kind "
          << static_cast<int>(kind);
    }
  }
  for (const auto& entry : record->getReflectMap()) {
    EXPECT_TRUE(mapped.count(entry.first)) << table << "." << entry.first << " has no column";
  }
}

}  // namespace config_test
