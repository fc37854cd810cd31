// The player's gold and diamonds as the goods grants credit and take them (a price paid in
// diamonds is `DiamondWallet`'s). The player service keeps the balances, with their cap, their
// place in the save and what a change reports and posts; the game services implement it and
// the start-up registers it. With none registered nothing can be credited: a grant of gold or
// diamonds then logs an error and credits nothing.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class CurrencyWallet : public RegisteredPresenter<CurrencyWallet> {
 public:
  virtual ~CurrencyWallet() = default;

  // Each adds the amount (a take is negative), written at once or with the next commit; false
  // when the save refused it (logged), and then nothing changed.
  [[nodiscard]] virtual bool addGold(int amount, bool now) = 0;
  [[nodiscard]] virtual bool addDiamonds(int amount, bool now) = 0;
};
