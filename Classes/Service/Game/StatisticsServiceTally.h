// The goods grants' tally of the hidden section: the battle controller says whether the
// section is played (`GameService::getIsPortal`), the statistics service counts the goods
// (`StatisticsService::hiddenGetedProp`).
//
// One process-wide instance, never destroyed; the start-up registers it as the hidden
// section's tally. It makes the services only when asked. GL thread only.
#pragma once

#include "Dao/HiddenSectionTally.h"

class StatisticsServiceTally : public HiddenSectionTally {
 public:
  [[nodiscard]] static StatisticsServiceTally* getInstance();

  [[nodiscard]] bool sectionInPlay() override;
  void countGoods(int goodsId, int count) override;

 private:
  StatisticsServiceTally() = default;
};
