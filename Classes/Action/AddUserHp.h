// The level scripts' heal: the player's character (the event's "userRole") gains actionId per
// cent of its maximum health, the share cut to a whole number (15 of 333 heals 49), through
// its own healing (`UserRole::addHp`: its heal boost, sound and glow). An event without the
// character heals nothing (logged). Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class AddUserHp : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "AddUserHp";

  void exec(GameEvent* event) override;
  // The health that `percent` per cent of `maxHp` heals.
  static int healOf(int maxHp, int percent);
};
