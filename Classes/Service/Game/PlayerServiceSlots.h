// The rules' view of the player's weapon slots: the player service's
// (`PlayerService::getEquipmentWeaponId`, `setEquipmentWeaponId`).
//
// One process-wide instance, never destroyed; the start-up registers it as the player's
// equipment. It makes the player service only when asked. GL thread only.
#pragma once

#include "Dao/PlayerEquipment.h"

class PlayerServiceSlots : public PlayerEquipment {
 public:
  [[nodiscard]] static PlayerServiceSlots* getInstance();

  int getEquipmentWeaponId(int slot) override;
  void setEquipmentWeaponId(int slot, int id) override;

 private:
  PlayerServiceSlots() = default;
};
