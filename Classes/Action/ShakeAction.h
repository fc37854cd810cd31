// The level scripts' shake of the battle view: the trigger row's actionId is the strength
// (GameService::runShakeAction: 0 a short light shake, 1 a longer one, anything else the
// longest and strongest). Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class ShakeAction : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "ShakeAction";

  void exec(GameEvent* event) override;
};
