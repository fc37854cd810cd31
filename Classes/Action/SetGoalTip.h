// The level scripts' goal arrow: the trigger row's actionId is the arrow's kind. Kinds 1 and 2
// put up a new arrow of that kind pointing at the event's target (GoalTipSprite) as the
// battle's goal arrow; any other kind leaves the battle without one. The arrow it replaces
// leaves the battle screen. Kinds 1 and 2 without a target change nothing (logged).
// Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class SetGoalTip : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "SetGoalTip";
  static constexpr int kFirstKind = 1;
  static constexpr int kLastKind = 2;

  void exec(GameEvent* event) override;

 private:
  static void replaceGoal(engine::Node* tip);
};
