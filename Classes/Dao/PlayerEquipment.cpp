/*
 * Hands out the registered slots, or one shared empty object, so callers need no null check.
 */
#include "Dao/PlayerEquipment.h"

namespace {

class EmptySlots : public PlayerEquipment {
 public:
  int getEquipmentWeaponId(int /*slot*/) override { return 0; }
  void setEquipmentWeaponId(int /*slot*/, int /*id*/) override {}
};

}  // namespace

PlayerEquipment& PlayerEquipment::current() {
  static EmptySlots empty;
  PlayerEquipment* slots = registered();
  return slots ? *slots : empty;
}
