/*
 * Looks the character up first and reads the trigger row only when one was found.
 */
#include "Action/TryGun.h"

#include "GameUI/Sprite/Role/UserRole.h"

void TryGun::exec(GameEvent* event) {
  auto* character = getEventObject<UserRole>(event, "userRole", CLAZZ);
  TriggerInfo* trigger = character ? getTriggerInfo(event) : nullptr;
  if (trigger)
    character->tryOn(trigger->getActionId());
}
