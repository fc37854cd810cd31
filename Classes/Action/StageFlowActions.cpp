/*
 * Passes stage events on to GameService, except the portal entry, which goes to the player's
 * character. WinAction and LostAction read nothing from the event, so they work without a trigger
 * row.
 */
#include "Action/StageFlowActions.h"

#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/GameService.h"
#include "engine/base/Log.h"

void WinAction::exec(GameEvent* /*event*/) {
  engine::log("level script: the stage's win rule is met");
  GameService::getInstance()->showWin();
}

void LostAction::exec(GameEvent* /*event*/) {
  engine::log("level script: the stage's loss rule is met");
  GameService::getInstance()->showResurrectionDialog();
}

void ChangeTarget::exec(GameEvent* event) {
  TriggerInfo* trigger = getTriggerInfo(event);
  if (!trigger)
    return;
  GameService* battle = GameService::getInstance();
  // The new count is stored before setTarget updates the screen; a count of 5 with actionId -1
  // becomes 4.
  battle->setTargetNowSize(battle->getTargetNowSize() + trigger->getActionId());
  battle->setTarget();
}

void ChangeMap::exec(GameEvent* event) {
  TriggerInfo* trigger = getTriggerInfo(event);
  if (!trigger)
    return;
  if (trigger->getActionId() == kNextSection) {
    GameService::getInstance()->nextLCross(-1);
    return;
  }
  if (auto* character = getEventObject<UserRole>(event, "userRole", CLAZZ))
    character->onTranscriptAnimation();
}
