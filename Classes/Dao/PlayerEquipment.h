// The player's equipment slots as the weapon rules and the goods grants read and fill them: 0
// the knife, 1 and 2 the guns, each holding a weapon id, and 5 the wingman, holding a wingman
// id (0 when empty). The player service keeps the slots (and what filling one posts); it
// implements this and the start-up registers it. With none registered every slot reads empty
// and filling one does nothing.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class PlayerEquipment : public RegisteredPresenter<PlayerEquipment> {
 public:
  static constexpr int kKnifeSlot = 0;
  static constexpr int kFirstGunSlot = 1;
  static constexpr int kSecondGunSlot = 2;
  static constexpr int kWingmanSlot = 5;

  virtual ~PlayerEquipment() = default;

  // The registered slots, else slots that stay empty.
  static PlayerEquipment& current();

  virtual int getEquipmentWeaponId(int slot) = 0;
  // Puts the weapon into the slot, written at once.
  virtual void setEquipmentWeaponId(int slot, int id) = 0;
};
