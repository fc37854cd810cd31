/*
 * Matches triggers with the things a stage will hold and calls loadTex on their actions. Both
 * entry points read the lists of TriggerService, whose first use registers the general triggers; a
 * stage's own triggers take part only if registerSpecialTrigger has run before.
 */
#include "Service/Trigger/TriggerPreloader.h"

#include "Service/Trigger/TriggerService.h"

namespace {

int nameOf(const engine::ValueMap& object) {
  // An object without a name counts as 0, so it matches triggers with a targetId of -1 or 0.
  auto found = object.find("name");
  return found == object.end() ? 0 : found->second.asInt();
}

}  // namespace

void TriggerPreloader::preloadPlacements(GameEventType firstType, GameEventType lastType,
                                         const engine::ValueVector& mapObjects) {
  for (const auto& [type, list] : TriggerService::getInstance()->getTriggers()) {
    if (type < firstType || type > lastType)
      continue;
    for (const engine::RefPtr<Trigger>& trigger : list) {
      TriggerAction* action = trigger->getAction();
      if (!action)
        continue;
      const TriggerInfo* info = trigger->getTriggerInfo();
      // Two objects named 5 make a trigger with targetId 5 load twice, since each object brings
      // its own properties.
      for (const engine::Value& object : mapObjects) {
        const engine::ValueMap& properties = object.asValueMap();
        if (info->getTargetId() == -1 || info->getTargetId() == nameOf(properties))
          action->loadTex(info->getActionId(), properties);
      }
    }
  }
}

void TriggerPreloader::preloadById(GameEventType type, int id) {
  const TriggerService::TriggerMap& triggers = TriggerService::getInstance()->getTriggers();
  auto found = triggers.find(type);
  if (found == triggers.end())
    return;
  for (const engine::RefPtr<Trigger>& trigger : found->second) {
    const TriggerInfo* info = trigger->getTriggerInfo();
    if (trigger->getAction() && (info->getTargetId() == -1 || info->getTargetId() == id))
      trigger->getAction()->loadTex(info->getActionId());
  }
}
