// The level scripts' removal of an obstacle: the event's target (an obstacle) is destroyed with
// the trigger row's actionId as the flags (1 its collision shapes, 2 the battle's obstacle
// list, 4 the scene). Whatever the flags, it loses every name the level scripts gave it, so no
// later action finds a removed obstacle by name. Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class ObstDestroy : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "ObstDestroy";

  void exec(GameEvent* event) override;
};
