#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"

#include "Service/DataBase/DataBaseService.h"
#include "engine/base/Log.h"
#include "engine/tilemap/TMXObjectGroup.h"

namespace {

int& indexCounter() {
  static int counter = 0;
  return counter;
}

}  // namespace

ObstaclesBase* ObstaclesBase::createById(int obstacleId, const engine::ValueMap& properties) {
  ObstaclesInfo* info = findKind(obstacleId);
  if (!info) {
    LOG_WARNING("obstacle %d has no ObstaclesInfo row; not placed", obstacleId);
    return nullptr;
  }
  auto* obstacle = new ObstaclesBase(info, properties, ++indexCounter());
  obstacle->autorelease();
  return obstacle;
}

ObstaclesBase::ObstaclesBase(ObstaclesInfo* info, const engine::ValueMap& properties, int index)
    : info_(info),
      properties_(properties),
      index_(index),
      dir_(engine::TMXObjectGroup::valueOf(properties, "dir").asInt()) {
  setPosition(engine::TMXObjectGroup::valueOf(properties, "x").asFloat(),
              engine::TMXObjectGroup::valueOf(properties, "y").asFloat());
}

ObstaclesInfo* ObstaclesBase::findKind(int obstacleId) {
  auto* info = dynamic_cast<ObstaclesInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
      ObstaclesInfo::CLAZZ, "id", obstacleId, nullptr, true));
  return info && info->getId() == obstacleId ? info : nullptr;
}

bool ObstaclesBase::loadTex(int obstacleId) {
  if (findKind(obstacleId))
    return true;
  LOG_WARNING("obstacle %d has no ObstaclesInfo row; nothing to preload", obstacleId);
  return false;
}

void ObstaclesBase::resetIndex() {
  indexCounter() = 0;
}
