// The player's diamond balance as the rules change it: a change of it, and a fresh reading after
// a step that wrote it was rolled back (whether it covers a price is `PriceCheck`'s). The game
// services implement it with the player's balance; `AppDelegate` registers it at start-up.
// With no wallet registered nothing can be paid.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class DiamondWallet : public RegisteredPresenter<DiamondWallet> {
 public:
  virtual ~DiamondWallet() = default;

  // Adds the amount (a spend is negative; the balance never goes below 0), written at once or
  // with the next commit; false when the save refused it, and then nothing changed.
  [[nodiscard]] virtual bool add(int amount, bool now) = 0;
  // Reads the balance from the save again: a step that changed it was rolled back.
  virtual void reload() = 0;
};
