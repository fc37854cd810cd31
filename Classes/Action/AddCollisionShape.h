// The level scripts' new ground: the event's target (a battle sprite with collision shapes)
// builds its collision shapes afresh and they join the battle's terrain, so characters can
// stand on them. No parameter row. Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class AddCollisionShape : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "AddCollisionShape";

  void exec(GameEvent* event) override;
};
