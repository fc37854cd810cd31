// The stand-in of the roulette page, the treasure hub's second tab: a panel the size of the
// hub's content area that names its class and shows "not built yet". It never spins, so the
// hub's tabs and back button are never held by it.
//
// Owned through reference counting (autoreleased by `createInstance`); the hub keeps it. GL
// thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltCell.h"

class TreasureDrawLayer : public UnbuiltCell {
 public:
  CREATE_FUNC(TreasureDrawLayer)
  [[nodiscard]] static TreasureDrawLayer* createInstance();
  // Whether a roulette spin is under way anywhere in the process.
  [[nodiscard]] static bool getIsRunning() { return false; }

 protected:
  TreasureDrawLayer() = default;
};
