// The counters of the battle screen that show what the player holds (blood bags, big-skill
// charges, grenades, gold), refreshed by a goods grant that changed one. The battle controller
// keeps the screen; the game services implement it and the start-up registers it. With none
// registered, or no battle screen shown, nothing is refreshed.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class BattleCounters : public RegisteredPresenter<BattleCounters> {
 public:
  // The counters, by the kind the battle screen knows them by.
  enum Counter { kBloodBags = 1, kBigSkillCharges = 2, kGrenades = 3, kGold = 4 };

  virtual ~BattleCounters() = default;

  // Notifies the registered counters, if any.
  static void refresh(Counter counter);

  // Shows the counter's count again.
  virtual void refreshCounter(Counter counter) = 0;
};
