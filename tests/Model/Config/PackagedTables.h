// Test helpers over the packaged database files: the columns of a table, and the check that a
// table's columns and a record's registered properties match by name and kind (a nested record
// as "<name>_id" INTEGER), apart from the columns a record is described not to register.
#pragma once

#include <sqlite3.h>

#include <set>
#include <string>
#include <vector>

#include "Model/Base/ModelBase.h"

namespace config_test {

struct Column {
  std::string name;
  std::string type;
};

// Opens a packaged database file ("Grimwarden_info.db" ...) read-only; null when it cannot.
sqlite3* openPackaged(const std::string& fileName);
std::vector<Column> columnsOf(sqlite3* db, const std::string& table);
// Adds a test failure for every column without a property of its kind and every property
// without a column. `unregistered` holds "<table>.<column>" names that are not properties.
void expectColumnsMatchProperties(sqlite3* db, ModelBase* record,
                                  const std::set<std::string>& unregistered);

}  // namespace config_test
