// The level scripts' scripted hurt: the event's target (a trap, a turret, an enemy) hits the
// event's "triggerRole" with its own gun attack, as a hit of the row's nature and weapon kind,
// from the side the attacker stands on (0 degrees when the victim is to its right, 180 when
// it is not). `HurtObst` is the same action for rows whose victim is an obstacle.
//
// An event without an attacker or a victim that fights hurts nobody (logged).
//
// Row: `HurtRoleInfo` of the trigger's actionId, as stored (no map override). Registered at
// start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class OwnerSpriteBase;

class HurtRole : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "HurtRole";

  void exec(GameEvent* event) override;
  // The hit's direction in degrees: 0 when the victim's middle is right of the attacker's.
  static float directionOf(const OwnerSpriteBase& victim, const OwnerSpriteBase& attacker);

 protected:
  // The action's name in its log lines.
  virtual const char* name() const { return CLAZZ; }
};

class HurtObst : public HurtRole {
 public:
  static constexpr const char* CLAZZ = "HurtObst";

 protected:
  const char* name() const override { return CLAZZ; }
};
