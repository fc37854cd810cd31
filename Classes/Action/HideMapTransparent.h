// A level-script action that the level data name and that does nothing: its trigger rows run
// without an effect. Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class HideMapTransparent : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "HideMapTransparent";

  void exec(GameEvent* /*event*/) override {}
};
