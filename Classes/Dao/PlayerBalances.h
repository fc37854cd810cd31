// The player's gold and diamonds as the rules that compare with them read them (the gold and
// diamond achievements): the balances the player service holds in memory, which may be ahead
// of the save until its next commit. The game services implement it and the start-up registers
// it; with none registered both read 0.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class PlayerBalances : public RegisteredPresenter<PlayerBalances> {
 public:
  virtual ~PlayerBalances() = default;

  // Ask the registered source, if any (0 otherwise).
  static int gold();
  static int diamonds();

  virtual int currentGold() = 0;
  virtual int currentDiamonds() = 0;
};
