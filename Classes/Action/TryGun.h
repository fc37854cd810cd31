// The level scripts' trial gun: the player's character (the event's "userRole") tries the gun
// whose id is the trigger row's actionId on, with its trial clip, as the battle's trial offer
// does (`UserRole::tryOn`). An event without the character changes nothing (logged).
// Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class TryGun : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "TryGun";

  void exec(GameEvent* event) override;
};
