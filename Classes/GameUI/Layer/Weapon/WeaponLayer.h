// The stand-in of the armoury on a tab (1 guns, 2 knives, 3 drones) in a replace mode (0 browse),
// pushed as a scene: its title bar's back button pops it, and it shows its class name, its
// arguments and "not built yet" (`UnbuiltPage`).
//
// Owned through reference counting (autoreleased by `createInstance`); its scene retains it. GL
// thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltPage.h"

class WeaponLayer : public UnbuiltPage {
 public:
  CREATE_FUNC(WeaponLayer)
  [[nodiscard]] static WeaponLayer* createInstance(int tab, int replaceMode);

 protected:
  WeaponLayer() = default;
};
