// The character's wingmen: made at its first placement, driven every frame, put away with the
// section and torn down with the battle (see GameUI/Sprite/Wingman/WingmanSquad.h).
#include "Dao/WingmanDao.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"

void UserRole::placeWingmen() {
  if (!wingmen_.empty()) {
    wingmen_.place();
    return;
  }
  GameService* battle = GameService::getInstance();
  const CrossInfo* cross = battle->getCrossInfo();
  if (cross && cross->getCrossType() == CROSS_TYPE_PVP)
    return;
  const int id = PlayerService::getInstance()->getEquipmentWeaponId(PlayerService::kWingmanSlot);
  if (id == 0)
    return;
  const int count = buffValue(kSecondWingmanBuff) > 0 ? 2 : 1;
  for (int i = 0; i < count; ++i)
    wingmen_.add(WingmanBase::create(id, WingmanDao::findLevelWingman(id), this));
}

void UserRole::moveWingmen(float dt) {
  wingmen_.step(dt, GameService::getInstance()->getPause());
}

void UserRole::putAwayWingmen(bool final) {
  if (final)
    wingmen_.tearDown();
  else
    wingmen_.hide();
}
