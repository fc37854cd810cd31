// The celebration of a VIP level rise, told to the screen that shows it (the VIP-up popup over
// the running scene). The player service notifies the registered presenter synchronously, once
// per rise however many levels it spans; with none registered nothing is shown.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class VipUpPresenter : public RegisteredPresenter<VipUpPresenter> {
 public:
  virtual ~VipUpPresenter() = default;

  // Notifies the registered presenter, if any.
  static void show();

  // Shows the VIP-up popup.
  virtual void presentVipUp() = 0;
};
