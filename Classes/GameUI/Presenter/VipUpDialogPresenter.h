// The VIP-up celebration shown as the VIP-up popup (`VipUpDialog`) over the running scene,
// under its overlay name at the origin.
//
// One process-wide instance, never destroyed; the start-up registers it as the VIP-up
// presenter. GL thread only.
#pragma once

#include "Service/Game/VipUpPresenter.h"

class VipUpDialogPresenter : public VipUpPresenter {
 public:
  [[nodiscard]] static VipUpDialogPresenter* getInstance();

  void presentVipUp() override;

 private:
  VipUpDialogPresenter() = default;
};
