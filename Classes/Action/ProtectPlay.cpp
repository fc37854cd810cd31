/*
 * Sets the target sprite's protection value straight from actionId, which names no parameter row
 * here.
 */
#include "Action/ProtectPlay.h"

#include "GameUI/Sprite/SpriteBase.h"

void ProtectPlay::exec(GameEvent* event) {
  auto* sprite = getEventTarget<SpriteBase>(event, CLAZZ);
  TriggerInfo* trigger = sprite ? getTriggerInfo(event) : nullptr;
  if (trigger)
    sprite->setprotectPlay(trigger->getActionId());
}
