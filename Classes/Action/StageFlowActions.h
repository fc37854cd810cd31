// The level scripts' actions that steer the stage as a whole:
// - WinAction: the stage is won (`GameService::showWin`: once a battle, the win recorded and
//   shown);
// - LostAction: the stage's loss rule met (`GameService::showResurrectionDialog`: the battle
//   stops and the revival offer or the loss follows);
// - ChangeTarget: the stage's target count grows by the trigger row's actionId (-1 lowers it by
//   one) and the battle screen shows what is left;
// - ChangeMap: actionId 1 leaves for the stage's next map section, any other value plays the
//   character's portal entry (it needs the event's "userRole"; logged without one).
// The win, loss and target rows are the stage's own (registered with its battle only).
//
// Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class WinAction : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "WinAction";

  void exec(GameEvent* event) override;
};

class LostAction : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "LostAction";

  void exec(GameEvent* event) override;
};

class ChangeTarget : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "ChangeTarget";

  void exec(GameEvent* event) override;
};

class ChangeMap : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "ChangeMap";
  // The actionId that leaves for the next section.
  static constexpr int kNextSection = 1;

  void exec(GameEvent* event) override;
};
