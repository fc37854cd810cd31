// The tally of a stage's hidden (portal) section that its result shows, as the goods grants
// keep it: whether the section is played now, and the goods a grant there adds to it. The
// battle controller knows the section and the statistics service keeps the tally; the game
// services implement it and the start-up registers it. With none registered no section is
// played and nothing is counted.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class HiddenSectionTally : public RegisteredPresenter<HiddenSectionTally> {
 public:
  virtual ~HiddenSectionTally() = default;

  // The registered tally, else one of a section never played.
  static HiddenSectionTally& current();

  [[nodiscard]] virtual bool sectionInPlay() = 0;
  // Adds the count to the goods' entry of the section's result.
  virtual void countGoods(int goodsId, int count) = 0;
};
