// The stand-in of the treasure hub on a tab (1 the wingman draw), pushed as a scene: its title
// bar's back button pops it, and it shows its class name, its arguments and "not built yet"
// (`UnbuiltPage`).
//
// Owned through reference counting (autoreleased by `createInstance`); its scene retains it. GL
// thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltPage.h"

class TreasureLayer : public UnbuiltPage {
 public:
  CREATE_FUNC(TreasureLayer)
  [[nodiscard]] static TreasureLayer* createInstance(int tab);

 protected:
  TreasureLayer() = default;
};
