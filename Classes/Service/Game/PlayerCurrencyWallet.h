// The goods grants' wallet kept by the player service: `addGold` is `addMoney`, `addDiamonds`
// is `addDiamond`.
//
// One process-wide instance, never destroyed; the start-up registers it as the currency
// wallet. It makes the player service only when asked. GL thread only.
#pragma once

#include "Dao/CurrencyWallet.h"

class PlayerCurrencyWallet : public CurrencyWallet {
 public:
  [[nodiscard]] static PlayerCurrencyWallet* getInstance();

  [[nodiscard]] bool addGold(int amount, bool now) override;
  [[nodiscard]] bool addDiamonds(int amount, bool now) override;

 private:
  PlayerCurrencyWallet() = default;
};
