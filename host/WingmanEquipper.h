// The host's developer step that equips a wingman: `equip 5 ID 0` (5 is the wingman's
// equipment slot) puts the wingman of that `WingmanInfo` id into the slot, so that the next
// battle's character flies it; the player need not own it. The battle in play keeps the
// wingmen it has. Wingman 0 empties the slot. Main thread only.
#pragma once

class WingmanEquipper {
 public:
  // False (nothing changed) for an id the configuration has no wingman of.
  [[nodiscard]] static bool equip(int wingmanId);
};
