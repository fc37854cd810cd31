// The statistics of a stage's hidden (portal) section: the goods the player was granted there,
// by goods id. The hidden-section result reads them; entering the portal starts them again
// (`initHiddenStatistincs`).
//
// Singleton created on first use, living until the process ends. GL thread only.
#pragma once

#include <map>

#include "engine/base/Ref.h"

class StatisticsService : public engine::Ref {
 public:
  static StatisticsService* getInstance();

  // Empties the goods collected; answers true.
  bool initHiddenStatistincs();
  // Adds n to the entry of the goods id (created at 0).
  void hiddenGetedProp(int goodsId, int n);
  const std::map<int, int>& getHiddenGetedProps() const { return hiddenProps_; }

 private:
  StatisticsService() = default;

  std::map<int, int> hiddenProps_;
};
