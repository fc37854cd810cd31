// The news banner's line about the player's own weapon after an improvement ("... raised GUN
// to level N"), named by the weapon's goods name. A weapon without its goods row tells nothing.
//
// Stateless; GL thread only.
#pragma once

#include "Service/Game/WorldMessageTexts.h"

class ImprovementNews {
 public:
  static void weapon(EM_MESSAGE_TYPE type, int weaponId, int level);
};
