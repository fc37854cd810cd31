// The rules' view of the player's balances: the gold and diamonds the player service holds
// (`PlayerService::getMoney`, `getDiamond`).
//
// One process-wide instance, never destroyed; the start-up registers it as the player's
// balances. It makes the player service only when asked. GL thread only.
#pragma once

#include "Dao/PlayerBalances.h"

class PlayerServiceBalances : public PlayerBalances {
 public:
  [[nodiscard]] static PlayerServiceBalances* getInstance();

  int currentGold() override;
  int currentDiamonds() override;

 private:
  PlayerServiceBalances() = default;
};
