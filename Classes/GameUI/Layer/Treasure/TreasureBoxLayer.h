// The stand-in of the treasure-box page, the treasure hub's third tab: a panel the size of the
// hub's content area that names its class and shows "not built yet". Its click guard (never set
// here) is what the hub's back button waits on during a box action.
//
// Owned through reference counting (autoreleased by `createInstance`); the hub keeps it. GL
// thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltCell.h"

class TreasureBoxLayer : public UnbuiltCell {
 public:
  CREATE_FUNC(TreasureBoxLayer)
  [[nodiscard]] static TreasureBoxLayer* createInstance();

 protected:
  TreasureBoxLayer() = default;
};
