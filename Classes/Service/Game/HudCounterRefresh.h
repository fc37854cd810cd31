// The goods grants' refresh of the battle screen's counters, through the battle controller's
// heads-up display (`GameService::addProp`, which does nothing without a battle screen).
//
// One process-wide instance, never destroyed; the start-up registers it as the battle's
// counters. GL thread only.
#pragma once

#include "Dao/BattleCounters.h"

class HudCounterRefresh : public BattleCounters {
 public:
  [[nodiscard]] static HudCounterRefresh* getInstance();

  void refreshCounter(Counter counter) override;

 private:
  HudCounterRefresh() = default;
};
