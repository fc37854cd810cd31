#include "Service/Game/NavicatUpdate.h"

#include <sqlite3.h>

#include <set>
#include <vector>

#include "Model/Data/DataBase.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/DataBaseFinder.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Util/StringUtil.h"
#include "engine/base/Log.h"

namespace {

constexpr int kVersionRow = 0;

// The save file's own tables, read before the update runs.
std::set<std::string> saveTables(sqlite3* db) {
  std::set<std::string> tables;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db,
                         "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT "
                         "LIKE 'sqlite\\_%' ESCAPE '\\'",
                         -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return tables;
  }
  while (sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* name = sqlite3_column_text(statement, 0);
    if (name)
      tables.insert(reinterpret_cast<const char*>(name));
  }
  sqlite3_finalize(statement);
  return tables;
}

[[nodiscard]] bool isSaveTable(const std::set<std::string>& tables, const char* table,
                               const char* database) {
  return table && database && std::string(database) == "main" && tables.count(table) > 0;
}

// Row changes and the reads they need on the save file's tables; everything else is denied.
int authorizeRowChange(void* context, int action, const char* first, const char* second,
                       const char* database, const char* /*trigger*/) {
  const auto& tables = *static_cast<const std::set<std::string>*>(context);
  switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
      return isSaveTable(tables, first, database) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_READ:
      return isSaveTable(tables, first, database) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_SELECT:
      return SQLITE_OK;
    case SQLITE_FUNCTION:
      return second && sqlite3_stricmp(second, "load_extension") != 0 ? SQLITE_OK : SQLITE_DENY;
    default:
      return SQLITE_DENY;
  }
}

// The authorizer for the scope's life.
class AuthorizerScope {
 public:
  AuthorizerScope(sqlite3* db, const std::set<std::string>& tables) : db_(db) {
    sqlite3_set_authorizer(db_, authorizeRowChange, const_cast<std::set<std::string>*>(&tables));
  }
  ~AuthorizerScope() { sqlite3_set_authorizer(db_, nullptr, nullptr); }
  AuthorizerScope(const AuthorizerScope&) = delete;
  AuthorizerScope& operator=(const AuthorizerScope&) = delete;

 private:
  sqlite3* db_;
};

[[nodiscard]] bool runStatement(sqlite3* db, const std::string& statement) {
  char* message = nullptr;
  if (sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
    return true;
  LOG_WARNING("SQL update refused or failed (%s): %s", message ? message : sqlite3_errmsg(db),
              statement.c_str());
  sqlite3_free(message);
  return false;
}

[[nodiscard]] bool runStatements(sqlite3* db, const std::vector<std::string>& statements) {
  const std::set<std::string> tables = saveTables(db);
  AuthorizerScope authorizer(db, tables);
  for (const std::string& statement : statements) {
    if (!runStatement(db, statement))
      return false;
  }
  return true;
}

Lookup<DataBase> versionRow() {
  return DataBaseFinder::byId(kVersionRow);
}

[[nodiscard]] bool storeVersion(int version) {
  DataBase* row = versionRow().recordOrBlank();
  if (!row)
    return false;
  row->setId(kVersionRow);
  row->setVersion(version);
  return DataBaseService::getInstance()->saveOrUpdate(row, true, true);
}

}  // namespace

int NavicatUpdate::storedVersion() {
  const DataBase* row = versionRow().record();
  return row ? row->getVersion() : -1;
}

bool NavicatUpdate::apply(const std::string& sql, int version) {
  const int stored = storedVersion();
  if (version <= stored) {
    LOG_NOTE("SQL update %d ignored: version %d is stored", version, stored);
    return false;
  }
  sqlite3* db = DataBaseService::getInstance()->getConnet(false);
  if (!db) {
    LOG_WARNING("SQL update %d not run: the save file is not open", version);
    return false;
  }
  std::vector<std::string> statements;
  StringUtil::splitString(sql, "#", statements);
  SaveTransaction transaction;
  if (!transaction.isOpen()) {
    LOG_WARNING("SQL update %d not run: no transaction on the save file", version);
    return false;
  }
  if (!runStatements(db, statements))
    return false;  // the transaction rolls back
  if (!transaction.commit()) {
    LOG_WARNING("SQL update %d rolled back: the commit failed", version);
    return false;
  }
  if (!storeVersion(version)) {
    LOG_ERROR("SQL update %d committed, but its version could not be stored", version);
    return false;
  }
  engine::log("SQL update %d applied: %zu statement(s)", version, statements.size());
  return true;
}
