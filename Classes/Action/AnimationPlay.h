// The level scripts' animation: plays the movement `name` on the sprite the trigger row's
// `execTarget` addresses, or on the event's target without one (ScriptTarget); nothing plays
// when no sprite answers (logged), also for a named sprite that has left the battle.
//
// Row: `AnimationPlayInfo` of the trigger's actionId with the event's "valueMap" laid over it.
// Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class AnimationPlay : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "AnimationPlay";

  void exec(GameEvent* event) override;
};
