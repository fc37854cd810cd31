// The level scripts' step of the tutorial: the running guide runs its next step
// (`GuideService::nextGuide`); nothing when no guide runs. It reads no parameter row.
// Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class NextGuide : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "NextGuide";

  void exec(GameEvent* event) override;
};
