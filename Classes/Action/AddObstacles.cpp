#include "Action/AddObstacles.h"

#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "Service/Game/GameService.h"

void AddObstacles::exec(GameEvent* event) {
  AddObstaclesInfo* row = getEventRow<AddObstaclesInfo>(event);
  if (!row)
    return;
  preload(row);
  ObstaclesBase* obstacle = ObstaclesBase::createById(row->getObstaclesId(), engine::ValueMap{});
  if (!obstacle)
    return;
  // The target is optional here: without one the coordinates stay as the row gives them.
  auto* target = dynamic_cast<SpriteBase*>(event->getTarget());
  float x = row->getX();
  float y = row->getY();
  if (target && x == kAtTarget)
    x = target->getBoundingBox().getMidX();
  if (target && y == kAtTarget)
    y = target->getY();
  obstacle->setX(x);
  obstacle->setY(y);
  obstacle->setPosition(x, y);
  GameService* game = GameService::getInstance();
  game->addChildTobg(obstacle);
  game->getObstacles().pushBack(obstacle);
}

void AddObstacles::preload(AddObstaclesInfo* row) {
  // A kind without a row is logged by the load; the creation then makes nothing.
  if (row)
    static_cast<void>(ObstaclesBase::loadTex(row->getObstaclesId()));
}

void AddObstacles::loadTex(int id) {
  preload(getStoredRow<AddObstaclesInfo>(id));
}

void AddObstacles::loadTex(int id, const engine::ValueMap& valueMap) {
  preload(getStoredRow<AddObstaclesInfo>(id, valueMap));
}
