// The soak run's account of the economy: what the rules that grant or spend last made the gold
// and diamond balances and every goods count (told through EconomyWatch while it lives), checked
// against what the game holds. A value that differs was changed by something that is no rule.
// It starts from the values the game holds when it is made. Main thread only.
#pragma once

#include <map>
#include <string>

#include "Dao/EconomyWatch.h"

class EconomyLedger : public EconomyWatch::Watcher {
 public:
  EconomyLedger();
  ~EconomyLedger() override;
  EconomyLedger(const EconomyLedger&) = delete;
  EconomyLedger& operator=(const EconomyLedger&) = delete;

  void balanceSet(EconomyWatch::Balance balance, int value) override;
  void goodsSet(int goodsId, int count) override;

  // The first value the game holds that no rule made (a balance in memory or in the save, a
  // goods count), described; "" when every value is the rules' own.
  [[nodiscard]] std::string unexplainedChange() const;

 private:
  [[nodiscard]] std::string balanceChange() const;
  [[nodiscard]] std::string goodsChange() const;

  int gold_ = 0;
  int diamonds_ = 0;
  std::map<int, int> goods_;  // by goods id
};
