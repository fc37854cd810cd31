// The player's strength told to the rules through `PlayerService`: its power and the best
// damage per second of the equipped weapons.
//
// One process-wide instance, never destroyed; the start-up registers it as the player's
// strength source. GL thread only.
#pragma once

#include "Dao/PlayerStrength.h"

class PlayerServiceStrength : public PlayerStrength {
 public:
  [[nodiscard]] static PlayerServiceStrength* getInstance();

  int currentPower(bool save) override;
  int currentMaxDps() override;

 private:
  PlayerServiceStrength() = default;
};
