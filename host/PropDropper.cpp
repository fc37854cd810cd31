/*
 * Rolls a drop table at the character's box in the running battle.
 */
#include "PropDropper.h"

#include "GameUI/Sprite/Prop/Prop.h"
#include "Service/Game/GameService.h"
#include "engine/scene/Node.h"

int PropDropper::dropAtCharacter(int table) {
  GameService* battle = GameService::getInstance();
  const engine::Node* role = battle->getUserRoleNode();
  // The -1 stays distinct from a roll that drops nothing, which can answer 0.
  if (!battle->getGameing() || !role)
    return -1;
  const engine::Rect box = role->getBoundingBox();
  return Prop::dropProps(table, kDraws, box.getMidX(), box.getMaxY());
}
