// The result of a won hidden (portal) section, told to the screen that shows it (the
// hidden-section result dialog over the battle). `StatisticsService::hiddenWin` notifies the
// registered presenter synchronously, after the battle has stopped; with none registered the
// battle stops and nothing is shown.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include <map>

#include "Util/RegisteredPresenter.h"

class HiddenResultPresenter : public RegisteredPresenter<HiddenResultPresenter> {
 public:
  virtual ~HiddenResultPresenter() = default;

  // Shows the enemies killed and the goods granted (goods id to count) in the hidden section.
  // The goods are the presenter's own copy.
  virtual void presentHiddenResult(int killedEnemies, std::map<int, int> goods) = 0;
};
