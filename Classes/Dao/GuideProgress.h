// Which tutorial runs, as the rules that change while one runs read it (the weapon order leads
// with the tutorial's gun during the gun tutorial). The tutorial runner of the game services
// implements it and the start-up registers it; with none registered no tutorial runs.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class GuideProgress : public RegisteredPresenter<GuideProgress> {
 public:
  virtual ~GuideProgress() = default;

  // Asks the registered source, if any (false otherwise).
  [[nodiscard]] static bool guiding(int guideId, int index);

  // With guide id -1: whether any tutorial runs. Otherwise whether the running one has that id
  // and, unless index is -1, has run exactly `index` steps.
  [[nodiscard]] virtual bool isGuiding(int guideId, int index) = 0;
};
