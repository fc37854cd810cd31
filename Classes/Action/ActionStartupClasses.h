// The creators the start-up registration enters in the class registry (StartupClasses): the
// special props, the per-row sprites (bullets, enemies, props, body debris, blood), the trigger
// actions in their registration order, and the enemy and bullet behaviours. A sprite's creator
// answers it with one reference of its own, as the registry's contract asks.
//
// A singleton, made on first use and never destroyed. GL thread only.
#pragma once

#include "Service/Trigger/StartupClasses.h"

class ActionStartupClasses : public StartupClasses {
 public:
  [[nodiscard]] static ActionStartupClasses* getInstance();
  [[nodiscard]] const StartupCreators& creators() const override { return creators_; }

 private:
  ActionStartupClasses();
  StartupCreators creators_;
};
