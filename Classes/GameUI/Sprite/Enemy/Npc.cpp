#include "GameUI/Sprite/Enemy/Npc.h"

#include "engine/base/Log.h"

namespace {

// The friendly character fights on the player's side.
constexpr int kPlayerSide = 1;

}  // namespace

Npc* Npc::create(int x, int y, int enemyId) {
  auto* npc = new Npc();
  if (!npc->init(getClassNameById(enemyId))) {
    LOG_WARNING("friendly character %d has no EnemyInfo row; not made", enemyId);
    delete npc;
    return nullptr;
  }
  npc->autorelease();
  npc->initEnemyInfo(EnemyMapInfo::create(static_cast<float>(x), static_cast<float>(y), enemyId, 0,
                                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  npc->resetState();
  return npc;
}

void Npc::move(float /*dt*/) {
  setPosition(getX(), getY());
}

void Npc::relive() {
  resetState();
}

void Npc::resetState() {
  Enemy::resetState();
  setDtype(kPlayerSide);
}
