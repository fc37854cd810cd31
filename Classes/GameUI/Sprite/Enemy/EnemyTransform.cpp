// An enemy turning into another: a new enemy of the id at its place takes its stop flag, its
// share of health (in 64 bits, so that large health does not overflow), its anger, its index,
// its surprise already played and a copy of its buffs in a table of its own; the old enemy
// leaves the battle without dying (no event 300, no drops) and its shapes go with it. When the
// new enemy cannot be made the old one stays.
#include <cstdint>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "Service/Game/GameService.h"
#include "engine/base/Log.h"

namespace {

constexpr int kEnemySide = -1;

}  // namespace

void Enemy::transform(int enemyId) {
  engine::RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
  placement->setId(enemyId);
  placement->setX(getX());
  placement->setY(getY());
  Enemy* next = Enemy::create(placement.get());
  if (!next) {
    LOG_WARNING("enemy %d cannot turn into enemy %d: it stays", getEnemyId(), enemyId);
    return;
  }
  next->setEnd(end_);
  const int64_t share = static_cast<int64_t>(next->getMaxHp()) * getHp() / std::max(1, getMaxHp());
  next->setHp(static_cast<int>(share));
  next->setAnger(anger_);
  next->setSurprised(true);
  next->showHpBg();
  next->setIndex(getIndex());
  if (getBuffHelper() && next->getBuffHelper())
    next->getBuffHelper()->copyValuesOf(*getBuffHelper());
  setVisible(false);
  leaveShapes();
  if (getDtype() == kEnemySide)
    leaveBattle();
  else
    destroy(this);
  GameService::getInstance()->addChildTobg(next);
}
