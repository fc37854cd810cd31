#include "Action/AddEnemy.h"

#include <utility>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/SpriteBase.h"
#include "Model/Config/EnemyMapInfo.h"
#include "Service/Game/GameService.h"
#include "engine/base/Value.h"

void AddEnemy::exec(GameEvent* event) {
  auto* target = getEventTarget<SpriteBase>(event, CLAZZ);
  AddEnemyInfo* row = target ? getEventRow<AddEnemyInfo>(event) : nullptr;
  if (!row)
    return;
  preload(row);
  const float side = target->getScaleX();
  const float baseX = row->getX() * side + target->getX();
  const float y = row->getY() + target->getY();
  GameService* game = GameService::getInstance();
  float x = baseX;
  for (int i = 0; i < row->getCount(); ++i) {
    // A placement of its own: the enemy keeps it for its life.
    Enemy* enemy = Enemy::create(placementOf(*row, x, y));
    if (!enemy)
      return;
    game->addChildTobg(enemy);
    const float width = static_cast<float>(static_cast<int>(enemy->getContentSize().width));
    x = baseX + static_cast<float>(i + 1) * width * side;
  }
}

EnemyMapInfo* AddEnemy::placementOf(const AddEnemyInfo& row, float x, float y) {
  // The placement's own values are 0, so a value of 0 in the row keeps them.
  EnemyMapInfo* placement =
      EnemyMapInfo::create(x, y, row.getEnemyId(), row.getHp(), row.getAtt(), row.getEnd(),
                           row.getWave(), row.getMove(), row.getWarnRep(), row.getMoveRep(),
                           row.getNature(), row.getAppear(), row.getType(), 0, 0, 0, 0);
  // An enemy takes the values of its kind's row from the placement's properties, as from a map
  // object's.
  engine::ValueMap overrides;
  for (const auto& [name, value] :
       {std::pair{"hp", row.getHp()}, std::pair{"att", row.getAtt()},
        std::pair{"move", row.getMove()}, std::pair{"warnRep", row.getWarnRep()},
        std::pair{"moveRep", row.getMoveRep()}, std::pair{"appear", row.getAppear()},
        std::pair{"nature", row.getNature()}}) {
    if (value != 0)
      overrides[name] = engine::Value(value);
  }
  placement->setDict(overrides);
  return placement;
}

void AddEnemy::preload(AddEnemyInfo* row) {
  // A kind without a row is logged by the load; the spawn then makes nothing.
  if (row)
    static_cast<void>(Enemy::loadTex(row->getEnemyId()));
}

void AddEnemy::loadTex(int id) {
  preload(getStoredRow<AddEnemyInfo>(id));
}

void AddEnemy::loadTex(int id, const engine::ValueMap& valueMap) {
  preload(getStoredRow<AddEnemyInfo>(id, valueMap));
}
