// The statistics of a stage's hidden (portal) section: how many enemies the player killed there
// and the goods granted there, by goods id. Entering the portal starts both again
// (`initHiddenStatistincs`); the goods grants add to the goods (`hiddenGetedProp`), each enemy
// that dies in the section adds one kill; `hiddenWin`, when the section's boss dies, stops the
// battle and has the result shown (`HiddenResultPresenter`).
//
// Singleton created on first use (with both counts empty), living until the process ends. GL
// thread only.
#pragma once

#include <map>

#include "engine/base/Ref.h"

class StatisticsService : public engine::Ref {
 public:
  [[nodiscard]] static StatisticsService* getInstance();

  int getHiddenKillEnemy() const { return hiddenKillEnemy_; }
  void setHiddenKillEnemy(int count) { hiddenKillEnemy_ = count; }

  // Empties the goods collected and sets the kill count to 0; answers true (always, so a
  // caller may leave it).
  bool initHiddenStatistincs();
  // Adds n to the entry of the goods id (created at 0).
  void hiddenGetedProp(int goodsId, int n);
  const std::map<int, int>& getHiddenGetedProps() const { return hiddenProps_; }

  // The hidden section is won: the battle stops fully, then the registered presenter shows the
  // kill count and a copy of the goods.
  void hiddenWin();

 private:
  StatisticsService();

  std::map<int, int> hiddenProps_;
  int hiddenKillEnemy_ = 0;
};
