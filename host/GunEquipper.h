// The host's developer step that equips a gun: the gun goes into gun slot 1 or 2, owned (a gun
// the player does not own is granted as a purchase grants it, `WeaponsDao::addWeapon`, at its
// level), its reserve set to the bullets asked for (within the reserve's cap), so that the next
// battle's character holds it with a clip of what the reserve holds beyond whole clips. The
// battle in play keeps the guns it has; its gun of that id takes the new reserve too (so that
// the battle's end saves it) and, held, fills its clip anew from it. Gun 0 empties the slot.
// Slot 5, the wingman's, takes a wingman id instead (WingmanEquipper.h; the bullets are not
// used). Main thread only.
#pragma once

class GunEquipper {
 public:
  // False (nothing changed) for a slot other than 1, 2 and 5, a gun id the configuration has
  // no gun of, or the gun the other slot holds.
  [[nodiscard]] static bool equip(int slot, int gunId, int bullets);
};
