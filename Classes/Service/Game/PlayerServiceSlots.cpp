/*
 * Passes reads and writes of a weapon slot straight on to the player service, with no copy of its
 * own, so slot and id reach it unchecked.
 */
#include "Service/Game/PlayerServiceSlots.h"

#include "Service/Game/PlayerService.h"

PlayerServiceSlots* PlayerServiceSlots::getInstance() {
  static PlayerServiceSlots* instance = new PlayerServiceSlots();
  return instance;
}

int PlayerServiceSlots::getEquipmentWeaponId(int slot) {
  return PlayerService::getInstance()->getEquipmentWeaponId(slot);
}

void PlayerServiceSlots::setEquipmentWeaponId(int slot, int id) {
  PlayerService::getInstance()->setEquipmentWeaponId(slot, id);
}
