/*
 * Runs one statement on the caller's connection and reports a failed prepare apart from a missing
 * value.
 */
#include "support/SqliteQuery.h"

namespace testing_support {

FirstText queryFirstText(sqlite3* db, const std::string& sql,
                         const std::vector<std::string>& textParameters) {
  FirstText answer;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    answer.error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return answer;
  }
  answer.prepared = true;
  for (size_t i = 0; i < textParameters.size(); ++i) {
    // SQLite counts parameters from 1, so the text at index 0 binds to parameter 1.
    sqlite3_bind_text(statement, static_cast<int>(i) + 1, textParameters[i].c_str(), -1,
                      SQLITE_TRANSIENT);
  }
  // A NULL column gives a null pointer, so it counts as no row.
  if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
    answer.hasRow = true;
    answer.text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  return answer;
}

}  // namespace testing_support
