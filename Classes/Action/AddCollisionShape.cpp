/*
 * Hands a sprite's collision shapes to the battle's terrain, and leaves the sprite untouched when
 * there is no terrain.
 */
#include "Action/AddCollisionShape.h"

#include "GameUI/Sprite/OwnerSpriteBase.h"
#include "Service/Game/GameService.h"
#include "Service/Game/Terrain.h"
#include "engine/base/Log.h"

void AddCollisionShape::exec(GameEvent* event) {
  auto* target = getEventTarget<OwnerSpriteBase>(event, CLAZZ);
  if (!target)
    return;
  Terrain* terrain = GameService::getInstance()->getTerrain();
  if (!terrain) {
    LOG_WARNING("AddCollisionShape: no battle map is read; no ground added");
    return;
  }
  // Must come before getCollisionShapes, so that the shapes are built anew for the terrain.
  target->setInitCollision(false);
  for (CollisionShape* shape : target->getCollisionShapes()) terrain->addShape(shape);
}
