#include "Dao/StrengthenDao.h"

#include <cstdint>

#include "Model/Config/StrengthenInfo.h"
#include "Service/DataBase/DataBaseService.h"

StrengthenDao* StrengthenDao::getInstance() {
  static StrengthenDao* instance = new StrengthenDao();
  return instance;
}

StrengthenInfo* StrengthenDao::getStrengthenInfo(int weaponId, int ssLevel) {
  const ModelArray rows = DataBaseService::getInstance()->findByPropetries(
      StrengthenInfo::CLAZZ, "SELECT * FROM StrengthenInfo WHERE weaponId = ? AND ssLevel = ?",
      {std::int64_t{weaponId}, std::int64_t{ssLevel}}, true);
  return rows.empty() ? nullptr : static_cast<StrengthenInfo*>(rows.at(0));
}
