/*
 * Reads the downloadable packs and the player's download rows, singly or as whole lists, and
 * writes a download row back. A single lookup tells an absent row (id -1) from a failed read
 * (null), so callers check the pointer first and the id second.
 */
#include "Dao/DownloadResDao.h"

#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/DownloadResInfoFinder.h"
#include "Service/DataBase/Finders/PlayerDownloadResFinder.h"

namespace {

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

}  // namespace

DownloadResDao* DownloadResDao::getInstance() {
  static DownloadResDao* instance = new DownloadResDao();
  return instance;
}

PlayerDownloadRes* DownloadResDao::getPlayerDownloadRes(int resId) {
  // Skipping the cache makes the answer reflect the table and not a record read earlier.
  return PlayerDownloadResFinder::byResid(resId, Cache::kSkip).recordOrBlank();
}

DownloadResInfo* DownloadResDao::getDownloadResInfo(int id) {
  return DownloadResInfoFinder::byId(id).recordOrBlank();
}

ModelArray DownloadResDao::getPlayerDownloadResList() {
  return database()->findByPropetries(PlayerDownloadRes::CLAZZ,
                                      "SELECT * FROM PlayerDownloadRes ORDER BY id", false);
}

ModelArray DownloadResDao::getDownloadResInfoList() {
  return database()->findByPropetries(DownloadResInfo::CLAZZ,
                                      "SELECT * FROM DownloadResInfo ORDER BY id", true);
}

bool DownloadResDao::updaterDownloadRes(PlayerDownloadRes* row, bool now) {
  // A blank from getPlayerDownloadRes can be passed here once its fields are filled in.
  return database()->saveOrUpdate(row, now, true);
}
