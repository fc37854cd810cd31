#include "Dao/PlayerTreasureDao.h"

#include "Dao/VipDao.h"
#include "Model/Data/PlayerTreasure.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/Log.h"

PlayerTreasureDao* PlayerTreasureDao::getInstance() {
  static PlayerTreasureDao* instance = new PlayerTreasureDao();
  return instance;
}

ModelArray PlayerTreasureDao::getAllPlayerTreasure() {
  return DataBaseService::getInstance()->findByPropetries(
      PlayerTreasure::CLAZZ, "SELECT * FROM PlayerTreasure ORDER BY id", false);
}

bool PlayerTreasureDao::addTreasure(int box) {
  const int vipLevel = VipDao::getInstance()->findMyVipLevel();
  for (ModelBase* record : getAllPlayerTreasure()) {
    auto* slot = static_cast<PlayerTreasure*>(record);
    if (slot->getTreasureId() != 0 || slot->getVipLevel() > vipLevel)
      continue;
    slot->setTreasureId(box);
    if (DataBaseService::getInstance()->saveOrUpdate(slot, true, true))
      return true;
    LOG_ERROR("box %d: its slot %d is not saved", box, slot->getId());
    return false;
  }
  return false;
}
