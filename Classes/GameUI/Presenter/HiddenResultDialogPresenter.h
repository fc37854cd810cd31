// The hidden section's result as the statistics report it: the hidden-section result dialog
// (`SpecialResultDialog`) added to the running scene as the overlay "SpecialResultDialog" at
// (0, 0); nothing (logged) when its file cannot be read.
//
// One process-wide instance, never destroyed; the start-up registers it as the hidden result
// presenter. GL thread only.
#pragma once

#include <map>

#include "Service/Game/HiddenResultPresenter.h"

class HiddenResultDialogPresenter : public HiddenResultPresenter {
 public:
  [[nodiscard]] static HiddenResultDialogPresenter* getInstance();

  void presentHiddenResult(int killedEnemies, std::map<int, int> goods) override;

 private:
  HiddenResultDialogPresenter() = default;
};
