// The level scripts' fade: the trigger row's actionId, modulo 256, becomes the opacity of the
// event's target (255 opaque, 128 half transparent; an obstacle hands it to its armature). When the
// event's "triggerRole" is the player's character, its reflected flag "canUp" becomes true for
// 255 and false for any other opacity (another role's flags stay). Without a target nothing
// changes (logged). Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class Transparent : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "Transparent";
  static constexpr int kOpaque = 255;

  void exec(GameEvent* event) override;

 private:
  static void markPlayersCharacter(GameEvent& event, bool opaque);
};
