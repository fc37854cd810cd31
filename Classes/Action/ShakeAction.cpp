/*
 * Forwards the shake to GameService; an event without a trigger row does nothing.
 */
#include "Action/ShakeAction.h"

#include "Service/Game/GameService.h"

void ShakeAction::exec(GameEvent* event) {
  if (TriggerInfo* trigger = getTriggerInfo(event))
    GameService::getInstance()->runShakeAction(trigger->getActionId());
}
