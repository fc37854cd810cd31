#include "Dao/DownloadResDao.h"

#include "Model/Config/DownloadResInfo.h"
#include "Model/Data/PlayerDownloadRes.h"
#include "Service/DataBase/DataBaseService.h"

namespace {

DataBaseService* database() {
  return DataBaseService::getInstance();
}

}  // namespace

DownloadResDao* DownloadResDao::getInstance() {
  static DownloadResDao* instance = new DownloadResDao();
  return instance;
}

PlayerDownloadRes* DownloadResDao::getPlayerDownloadRes(int resId) {
  return static_cast<PlayerDownloadRes*>(
      database()->findUniqueByProperty(PlayerDownloadRes::CLAZZ, "resid", resId, nullptr, false));
}

DownloadResInfo* DownloadResDao::getDownloadResInfo(int id) {
  return static_cast<DownloadResInfo*>(
      database()->findUniqueByProperty(DownloadResInfo::CLAZZ, "id", id, nullptr, true));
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
  return database()->saveOrUpdate(row, now, true);
}
