/*
 * Equips a gun by changing the slot and the weapon's row through the player service and the
 * weapons table, after refusing what cannot be equipped, then carries the new reserve over to a
 * running battle. The wingman's slot is handed on whole.
 */
#include "GunEquipper.h"

#include "Dao/WeaponsDao.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/GunInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/Finders/GunInfoFinder.h"
#include "Service/Game/PlayerService.h"
#include "WingmanEquipper.h"

bool GunEquipper::equip(int slot, int gunId, int bullets) {
  if (slot == PlayerService::kWingmanSlot)
    return WingmanEquipper::equip(gunId);
  if (slot != PlayerService::kFirstGunSlot && slot != PlayerService::kSecondGunSlot)
    return false;
  PlayerService* player = PlayerService::getInstance();
  if (gunId == 0) {
    player->setEquipmentWeaponId(slot, 0);
    return true;
  }
  const int otherSlot = slot == PlayerService::kFirstGunSlot ? PlayerService::kSecondGunSlot
                                                             : PlayerService::kFirstGunSlot;
  WeaponsDao* weapons = WeaponsDao::getInstance();
  PlayerWeapons* row = weapons->findPlayerWeaponsById(gunId);
  // These checks come before any write, so a refusal here leaves slot and row as they were.
  if (!GunInfoFinder::byId(gunId).found() || !row ||
      player->getEquipmentWeaponId(otherSlot) == gunId)
    return false;
  if (row->getStatus() != 1 && !weapons->addWeapon(row, gunId, row->getLevel(), false))
    return false;
  player->setEquipmentWeaponId(slot, gunId);
  // `addBullet` takes a difference: with 120 in the reserve and 300 asked for it is given 180,
  // with 400 in the reserve -100. The row is read after the grant above.
  weapons->addBullet(gunId, bullets - row->getBulletNum());
  // The running battle's gun of that id keeps its own copy of the row, which its end saves;
  // held, its clip is filled anew from that reserve.
  UserRole* role = UserRole::inBattle();
  // Null outside a battle or when the character does not carry that gun.
  if (BaseGunSprite* listed = role ? role->getGunbyId(gunId) : nullptr) {
    listed->getPlayerWeapon()->setBulletNum(row->getBulletNum());
    if (role->getGun() == listed)
      role->reloadEnd();
  }
  return true;
}
