// The level scripts' prize: a random number of props, minSize to maxSize, rolled out of the
// drop table dropType at the middle of the event's target's box, 5 above its y.
//
// Row: `DropPropInfo` of the trigger's actionId with the event's "valueMap" laid over it.
// Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class DropProp : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "DropProp";
  // How much higher than the target's y the props start.
  static constexpr float kAboveTarget = 5.0f;

  void exec(GameEvent* event) override;
};
