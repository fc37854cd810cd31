/*
 * Carries SQL text from a prepared handle through binding to stepping over its rows. The handle is
 * borrowed from the cache when one is lent and prepared here otherwise, and the destructor gives
 * it back or finalizes it to match. A failure sets failed_, which stops further stepping, so a
 * caller can loop on nextRow and ask failed afterwards.
 */
#include "Service/DataBase/SqlStatement.h"

#include "engine/base/Log.h"

SqlStatement::SqlStatement(sqlite3* db, const std::string& sql, StatementCache* cache)
    : db_(db), sql_(sql) {
  if (!db_) {
    failed_ = true;
    LOG_ERROR("no open database for: %s", sql_.c_str());
    return;
  }
  if (cache)
    statement_ = cache->acquire(db_, sql_);
  if (statement_) {
    // Set only for a borrowed handle; when acquire gives null, the statement prepared below
    // belongs to this object.
    cache_ = cache;
    return;
  }
  // Text holding only blanks or comments prepares with SQLITE_OK but a null handle, hence the
  // second test.
  if (sqlite3_prepare_v2(db_, sql_.c_str(), static_cast<int>(sql_.size()), &statement_, nullptr) !=
          SQLITE_OK ||
      !statement_) {
    fail("prepare");
  }
}

SqlStatement::~SqlStatement() {
  if (cache_) {
    cache_->release(statement_);
  } else {
    sqlite3_finalize(statement_);
  }
}

bool SqlStatement::bind(int index, const SqlValue& value) {
  if (!statement_)
    return false;
  int result = SQLITE_OK;
  if (std::holds_alternative<std::monostate>(value)) {
    result = sqlite3_bind_null(statement_, index);
  } else if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    result = sqlite3_bind_int64(statement_, index, *integer);
  } else if (const auto* real = std::get_if<double>(&value)) {
    result = sqlite3_bind_double(statement_, index, *real);
  } else {
    const std::string& text = std::get<std::string>(value);
    // SQLITE_TRANSIENT makes SQLite copy the text, so the value may be destroyed before the
    // statement is stepped.
    result = sqlite3_bind_text(statement_, index, text.c_str(), static_cast<int>(text.size()),
                               SQLITE_TRANSIENT);
  }
  if (result == SQLITE_OK)
    return true;
  fail("bind");
  return false;
}

bool SqlStatement::nextRow() {
  if (!statement_ || failed_)
    return false;
  int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW)
    return true;
  if (result != SQLITE_DONE)
    fail("step");
  return false;
}

bool SqlStatement::run() {
  while (nextRow()) {
  }
  return isValid() && !failed_;
}

// SQLite owns the returned text, and the next step invalidates it; copy it to keep it.
const char* SqlStatement::columnText(int column) const {
  return reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
}

std::string SqlStatement::columnName(int column) const {
  const char* name = sqlite3_column_name(statement_, column);
  return name ? name : "";
}

int SqlStatement::columnCount() const {
  return statement_ ? sqlite3_column_count(statement_) : 0;
}

std::string SqlStatement::quoteIdentifier(const std::string& name) {
  std::string quoted = "`";
  for (char c : name) {
    if (c == '`')
      quoted.push_back('`');
    quoted.push_back(c);
  }
  quoted.push_back('`');
  return quoted;
}

bool SqlStatement::isSingleStatement(sqlite3* db, const std::string& sql) {
  const char* tail = nullptr;
  sqlite3_stmt* first = nullptr;
  const int prepared =
      sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &first, &tail);
  sqlite3_finalize(first);
  if (prepared != SQLITE_OK || !first)
    return false;
  // Preparing what follows gives no statement when it holds only blanks and comments.
  sqlite3_stmt* next = nullptr;
  // The tail points into sql, so finalizing the first statement leaves it valid. "SELECT 1; SELECT
  // 2" yields a second handle and answers false, as does a remainder that does not prepare.
  const int result = sqlite3_prepare_v2(db, tail, -1, &next, nullptr);
  sqlite3_finalize(next);
  return result == SQLITE_OK && next == nullptr;
}

void SqlStatement::fail(const char* what) {
  failed_ = true;
  // sqlite3_errmsg describes the connection's latest call, so fail must run before any other
  // SQLite call.
  LOG_ERROR("SQL %s failed: %s (%s)", what, sqlite3_errmsg(db_), sql_.c_str());
}
