// The level scripts' guard of an obstacle's plays: the event's target takes the trigger row's
// actionId as its protection value (`SpriteBase::setprotectPlay`), which an obstacle reads
// around its "unattack" and "dead" plays. An event without a battle sprite as its target
// changes nothing (logged). Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class ProtectPlay : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "ProtectPlay";

  void exec(GameEvent* event) override;
};
