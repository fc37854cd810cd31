/*
 * Lists the tables of the main database, installs an authorizer that knows them, then executes the
 * statements in order up to the first failure. SQLite asks the authorizer while it compiles a
 * statement, so a refused one fails before it runs. A Guard on the stack of run carries the table
 * list and the caller's set into that callback.
 */
#include "Service/DataBase/GuardedSql.h"

#include <sqlite3.h>

#include "engine/base/Log.h"

namespace {

// What the authorizer knows: the file's own tables and the tables written so far.
struct Guard {
  std::set<std::string> tables;
  std::set<std::string>* changed;
};

// The file's own tables, read before the statements run.
std::set<std::string> ownTables(sqlite3* db) {
  std::set<std::string> tables;
  sqlite3_stmt* statement = nullptr;
  // In LIKE a bare underscore matches any character; escaped, it leaves a table named "sqlitex" in
  // the list.
  if (sqlite3_prepare_v2(db,
                         "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT "
                         "LIKE 'sqlite\\_%' ESCAPE '\\'",
                         -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    // An empty list makes the authorizer deny every row change.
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

[[nodiscard]] bool isOwnTable(const Guard& guard, const char* table, const char* database) {
  return table && database && std::string(database) == "main" && guard.tables.count(table) > 0;
}

// Row changes and the reads they need on the file's own tables; everything else is denied.
int authorizeRowChange(void* context, int action, const char* first, const char* second,
                       const char* database, const char* /*trigger*/) {
  auto& guard = *static_cast<Guard*>(context);
  switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
      if (!isOwnTable(guard, first, database))
        return SQLITE_DENY;
      // Noted at compile time, so a statement that then fails or matches no row still reports its
      // table.
      guard.changed->insert(first);
      return SQLITE_OK;
    case SQLITE_READ:
      return isOwnTable(guard, first, database) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_SELECT:
      return SQLITE_OK;
    case SQLITE_FUNCTION:
      // For this action SQLite passes the function name as the second argument; the comparison
      // ignores case, as SQL function names do.
      return second && sqlite3_stricmp(second, "load_extension") != 0 ? SQLITE_OK : SQLITE_DENY;
    default:
      return SQLITE_DENY;
  }
}

// The authorizer for the scope's life.
class AuthorizerScope {
 public:
  AuthorizerScope(sqlite3* db, Guard& guard) : db_(db) {
    sqlite3_set_authorizer(db_, authorizeRowChange, &guard);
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

}  // namespace

bool GuardedSql::run(sqlite3* db, const std::vector<std::string>& statements,
                     std::set<std::string>& changed) {
  // The list is read before the authorizer is set, which would deny reading sqlite_master. The
  // guard is declared first so that it outlives the scope pointing to it.
  Guard guard{ownTables(db), &changed};
  AuthorizerScope authorizer(db, guard);
  for (const std::string& statement : statements) {
    if (!runStatement(db, statement))
      return false;
  }
  return true;
}
