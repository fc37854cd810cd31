#include "Service/Game/UpgradeOfferRaise.h"

#include "Dao/GoodsDao.h"
#include "Dao/UserSkinDao.h"
#include "Dao/WingmanDao.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/UserSkin.h"
#include "Model/Data/Wingman.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/PlayerWeaponsFinder.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/TaskService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Util/IdNotification.h"
#include "engine/base/Log.h"

namespace {

// The skin trait that holds the character's health.
constexpr int kHealthBuff = 41;

[[nodiscard]] bool inRange(int id, int first, int last) {
  return id >= first && id <= last;
}

// The news line of the weapon at its new level. Named directly: the goods-map form of the news
// announces only stones, pieces and wingmen, and would drop a weapon's line.
void announce(int weaponId) {
  const GoodsInfo* goods = GoodsDao::getInstance()->findById(weaponId);
  if (!goods || goods->getId() == -1) {
    LOG_WARNING("upgrade offer: weapon %d has no goods row; no news line", weaponId);
    return;
  }
  WorldMessageManager::getInstance()->addPlayerMessage(
      EM_MESSAGE_TYPE_WEAPON_LEVEL, goods->getGoodsName(), UpgradeOfferRaise::kLevel, false);
}

}  // namespace

bool UpgradeOfferRaise::raise(int offerId) {
  if (inRange(offerId, 10, 299))
    return raiseWeapon(offerId);
  if (inRange(offerId, 300, 399))
    return raiseWingman(offerId);
  if (inRange(offerId, 1110, 1199))
    return raiseSkin(offerId);
  return true;
}

bool UpgradeOfferRaise::raiseWeapon(int weaponId) {
  PlayerWeapons* weapon = PlayerWeaponsFinder::byId(weaponId).record();
  if (!weapon)
    return true;
  weapon->setLevel(kLevel);
  if (!DataBaseService::getInstance()->saveOrUpdate(weapon, true, true))
    return false;
  announce(weaponId);
  engine::log("upgrade offer: weapon %d raised to level %d", weaponId, kLevel);
  TaskService::getInstance()->checkTask(EM_TASK_WEAPON_LEVEL, kLevel);
  IdNotification::post("weapon_update", weaponId);
  if (PlayerService::getInstance()->isExistEquipmentWeapon(-1, weaponId)) {
    // The popup, if one opens, belongs to the running scene.
    static_cast<void>(GameService::getInstance()->addZhanLi(0, false));
  }
  return true;
}

bool UpgradeOfferRaise::raiseWingman(int wingmanId) {
  Wingman* wingman = WingmanDao::getInstance()->isOwnThisKindOfWingman(wingmanId);
  if (!wingman)
    return true;
  wingman->setLevel(kLevel);
  if (!DataBaseService::getInstance()->saveOrUpdate(wingman, true, true))
    return false;
  engine::log("upgrade offer: wingman %d raised to level %d", wingmanId, kLevel);
  TaskService::getInstance()->checkTask(EM_TASK_WINGMAN_LEVEL, kLevel);
  IdNotification::post("wingman_update", wingmanId);
  return true;
}

bool UpgradeOfferRaise::raiseSkin(int skinId) {
  UserSkinService* skins = UserSkinService::getInstance();
  for (ModelBase* base : UserSkinDao::getInstance()->findAllUserSkin()) {
    auto* skin = static_cast<UserSkin*>(base);
    if (skin->getUserSkinId() / 10 != skinId / 10)
      continue;
    const bool worn = skin->getUserSkinId() == skins->getUsingSkinId();
    const int healthBefore = skins->getBuffHelper()->getBuffValue(kHealthBuff);
    // A skin above level 4 is left as it is: no raise is no failure.
    if (skin->getLevel() < kLevel && !skins->upLevel(skin, true))
      return false;
    engine::log("upgrade offer: skin %d at level %d", skin->getUserSkinId(), skin->getLevel());
    TaskService::getInstance()->checkTask(EM_TASK_SKIN_LEVEL, kLevel);
    IdNotification::post("skin_update", skin->getUserSkinId());
    if (worn) {
      // The popup, if one opens, belongs to the running scene.
      static_cast<void>(GameService::getInstance()->addZhanLi(healthBefore, false));
    }
    return true;
  }
  return true;
}
