#include "Action/ObstDestroy.h"

#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/base/RefPtr.h"

void ObstDestroy::exec(GameEvent* event) {
  auto* target = getEventTarget<ObstaclesBase>(event, CLAZZ);
  TriggerInfo* trigger = target ? getTriggerInfo(event) : nullptr;
  if (!trigger)
    return;
  // Kept while it goes: its parent or list may hold the last reference.
  const engine::RefPtr<ObstaclesBase> obstacle(target);
  obstacle->destroy(trigger->getActionId());
  TriggerService::getInstance()->removeObj(obstacle.get());
}
