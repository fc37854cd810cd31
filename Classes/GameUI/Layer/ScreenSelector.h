// One row of a screen's handler table: the selector name its screen file gives a push button
// and the member function of the screen X that handles it.
//
//   {"onClose", &SetDialog::onClose}
//
// A plain value. GL thread only, as the screens are.
#pragma once

#include "engine/ui/Control.h"

template <typename X>
struct ScreenSelector {
  using Handler = void (X::*)(engine::Ref* sender, engine::Control::EventType event);

  const char* name;
  Handler handler;
};
