/*
 * Picks the sprite an action works on in two steps, first a look-up by name among the registered
 * objects and then the event target's own, so a caller has a single null check to make.
 */
#include "Action/ScriptTarget.h"

#include <string>

#include "GameUI/Sprite/SpriteBase.h"
#include "Model/Config/TriggerInfo.h"
#include "Service/Trigger/GameEvent.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/base/Log.h"

SpriteBase* ScriptTarget::addressed(GameEvent& event, const TriggerInfo& trigger,
                                    const char* action) {
  auto* target = dynamic_cast<SpriteBase*>(event.getTarget());
  const std::string name = trigger.getExecTarget();
  if (name.empty()) {
    if (!target)
      LOG_WARNING("%s: the event has no sprite as target; nothing done", action);
    return target;
  }
  // The cast follows the look-up, so a name held by something that is no sprite counts as unfound
  // and still goes on to the target's own look-up.
  SpriteBase* named = dynamic_cast<SpriteBase*>(TriggerService::getInstance()->getObjByName(name));
  if (!named && target)
    named = target->getTargetByName(name);
  if (!named)
    LOG_WARNING("%s: no sprite answers to \"%s\"; nothing done", action, name.c_str());
  return named;
}
