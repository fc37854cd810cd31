/*
 * Swaps the goal arrow GameService holds for a new one or for none, both through the same helper.
 */
#include "Action/SetGoalTip.h"

#include "GameUI/Sprite/Effect/GoalTipSprite.h"
#include "Service/Game/GameService.h"

void SetGoalTip::exec(GameEvent* event) {
  TriggerInfo* trigger = getTriggerInfo(event);
  if (!trigger)
    return;
  const int kind = trigger->getActionId();
  if (kind < kFirstKind || kind > kLastKind) {
    replaceGoal(nullptr);
    return;
  }
  auto* target = getEventTarget<SpriteBase>(event, CLAZZ);
  if (!target)
    return;
  // Without its picture no arrow is made (logged by the look-up); the old one stays.
  if (GoalTipSprite* tip = GoalTipSprite::create(kind, target))
    replaceGoal(tip);
}

void SetGoalTip::replaceGoal(engine::Node* tip) {
  GameService* game = GameService::getInstance();
  // Read before setGoalSprite overwrites it; the comparison with tip keeps an arrow that is handed
  // in again from being taken off its parent.
  if (engine::Node* old = game->getGoalSprite(); old && old != tip)
    old->removeFromParent();
  game->setGoalSprite(tip);
}
