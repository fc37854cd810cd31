/*
 * Finds the trigger row, then the sprite it addresses, then the animation row, and plays only when
 * all three are there.
 */
#include "Action/AnimationPlay.h"

#include "Action/ScriptTarget.h"
#include "GameUI/Sprite/SpriteBase.h"
#include "Model/Config/AnimationPlayInfo.h"

void AnimationPlay::exec(GameEvent* event) {
  TriggerInfo* trigger = getTriggerInfo(event);
  if (!trigger)
    return;
  SpriteBase* sprite = ScriptTarget::addressed(*event, *trigger, CLAZZ);
  AnimationPlayInfo* row = sprite ? getEventRow<AnimationPlayInfo>(event) : nullptr;
  if (row)
    sprite->playAnimation(row->getName());
}
