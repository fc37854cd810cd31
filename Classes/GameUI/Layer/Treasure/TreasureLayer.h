// The stand-in of the treasure hub on a tab (1 the wingman draw), pushed as a scene: its title
// bar's back button pops it, and it shows its class name, its arguments and "not built yet"
// (`UnbuiltPage`); on the first tab the wingman lottery page (`WingmanGetLayer`) lies over the
// notice, below the title bar.
//
// Owned through reference counting (autoreleased by `createInstance`); its scene retains it. GL
// thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltPage.h"

class TreasureLayer : public UnbuiltPage {
 public:
  static constexpr int kWingmanTab = 1;

  CREATE_FUNC(TreasureLayer)
  [[nodiscard]] static TreasureLayer* createInstance(int tab);

 protected:
  TreasureLayer() = default;
};
