// The configuration updates the server sends ("updateDB"), handled by `CommandHandler`.
#include <set>
#include <string>
#include <vector>

#include "Model/Data/DataBase.h"
#include "Model/Net/UpdateSQL.h"
#include "Service/DataBase/DataBaseCache.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/DataBaseFinder.h"
#include "Service/DataBase/GuardedSql.h"
#include "Service/DataBase/InfoTransaction.h"
#include "Service/Net/CommandHandler.h"
#include "Service/Net/ReplyChecks.h"
#include "Util/StringUtil.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kUpdateDB = "updateDB";

[[nodiscard]] bool isSound(const UpdateSQL* update) {
  return ReplyChecks::bounded(update->getUpdateString(), kUpdateDB, "updateString");
}

// Runs one update's statements in one transaction under the authorizer; the cached records of
// the tables it wrote are dropped either way.
[[nodiscard]] bool runUpdate(const UpdateSQL* update) {
  sqlite3* db = DataBaseService::getInstance()->getConnet(true);
  std::vector<std::string> statements;
  StringUtil::splitString(update->getUpdateString(), "#", statements);
  std::set<std::string> changed;
  bool committed = false;
  {
    InfoTransaction transaction;
    committed = db && transaction.isOpen() && GuardedSql::run(db, statements, changed) &&
                transaction.commit();
  }
  for (const std::string& table : changed) DataBaseCache::getInstance()->dropTable(table);
  if (!committed)
    LOG_WARNING("server update %d refused or rolled back", update->getUpdateCode());
  return committed;
}

// One more update applied: the count of the save row 2.
[[nodiscard]] bool countUpdate() {
  DataBase* row = DataBaseFinder::byId(CommandHandler::kUpdateCountRow).recordOrBlank();
  if (!row)
    return false;
  row->setId(CommandHandler::kUpdateCountRow);
  row->setVersion(row->getVersion() + 1);
  return DataBaseService::getInstance()->saveOrUpdate(row, true, true);
}

}  // namespace

void CommandHandler::responseUpdateSql(ModelBase* reply) {
  const ModelArray* updates = ReplyChecks::listOf(reply, kUpdateDB);
  if (!updates || !ReplyChecks::allOf<UpdateSQL>(*updates, kUpdateDB))
    return;
  for (ModelBase* record : *updates) {
    if (!isSound(static_cast<UpdateSQL*>(record)))
      return;
  }
  for (ModelBase* record : *updates) {
    const auto* update = static_cast<UpdateSQL*>(record);
    if (!runUpdate(update))
      return;  // the later updates build on this one
    if (!countUpdate()) {
      LOG_ERROR("server update %d applied, but the count is not raised", update->getUpdateCode());
      return;
    }
    engine::log("server update %d applied", update->getUpdateCode());
  }
}
