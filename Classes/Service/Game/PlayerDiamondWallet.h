// The rules' diamond wallet kept by the player service: `add` is `addDiamond`, `reload`
// re-reads the balances from the save (`PlayerService::init`).
//
// One process-wide instance, never destroyed; the start-up registers it as the diamond wallet.
// GL thread only.
#pragma once

#include "Dao/DiamondWallet.h"

class PlayerDiamondWallet : public DiamondWallet {
 public:
  [[nodiscard]] static PlayerDiamondWallet* getInstance();

  [[nodiscard]] bool add(int amount, bool now) override;
  void reload() override;

 private:
  PlayerDiamondWallet() = default;
};
