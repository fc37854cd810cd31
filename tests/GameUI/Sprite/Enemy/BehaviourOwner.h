// What the behaviour tests share: a rifleman (enemy 1001) placed at a point, and a behaviour row
// naming a class and a parameter record.
#pragma once

#include <string>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "engine/base/MakeAutoreleased.h"
#include "engine/base/RefPtr.h"
#include "support/TestEnvironment.h"

namespace enemy_testing {

inline engine::RefPtr<Enemy> soldierAt(float x, float y) {
  engine::RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
  placement->setId(1001);
  placement->setX(x);
  placement->setY(y);
  testing_support::LogCapture quiet;
  return engine::RefPtr<Enemy>(Enemy::create(placement.get()));
}

inline EnemyHaveActionInfo* behaviourRow(const std::string& className, int actionId,
                                         float cdTime = 0.0f) {
  auto* row = engine::makeAutoreleased<EnemyHaveActionInfo>();
  row->setEnemyActionName(className);
  row->setActionId(actionId);
  row->setCdTime(cdTime);
  return row;
}

}  // namespace enemy_testing
