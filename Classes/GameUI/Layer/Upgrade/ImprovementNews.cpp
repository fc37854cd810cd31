#include "GameUI/Layer/Upgrade/ImprovementNews.h"

#include "Dao/GoodsDao.h"
#include "Model/Config/GoodsInfo.h"
#include "Service/Game/WorldMessageManager.h"

void ImprovementNews::weapon(EM_MESSAGE_TYPE type, int weaponId, int level) {
  // A weapon's goods row is of its own type, which the banner's goods form does not name, so
  // the line is asked for with the weapon's name directly.
  const GoodsInfo* goods = GoodsDao::getInstance()->findById(weaponId);
  if (!goods || goods->getId() != weaponId)
    return;
  WorldMessageManager::getInstance()->addPlayerMessage(type, goods->getGoodsName(), level, false);
}
