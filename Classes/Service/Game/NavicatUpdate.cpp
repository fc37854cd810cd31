#include "Service/Game/NavicatUpdate.h"

#include <set>
#include <string>
#include <vector>

#include "Model/Data/DataBase.h"
#include "Service/DataBase/DataBaseCache.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/DataBaseFinder.h"
#include "Service/DataBase/GuardedSql.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Util/StringUtil.h"
#include "engine/base/Log.h"

namespace {

constexpr int kVersionRow = 0;

// Drops the cached records of the tables the update wrote: neither a cached copy hiding the
// change nor one written back later may undo it.
void dropCached(const std::set<std::string>& tables) {
  for (const std::string& table : tables) DataBaseCache::getInstance()->dropTable(table);
}

// Read past the record cache: the row may have changed in the file (an update, a migration).
Lookup<DataBase> versionRow() {
  return DataBaseFinder::byId(kVersionRow, Cache::kSkip);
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
  std::set<std::string> changed;
  const bool ran = GuardedSql::run(db, statements, changed);
  const bool committed = ran && transaction.commit();
  dropCached(changed);
  if (!ran)
    return false;  // the transaction rolls back
  if (!committed) {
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
