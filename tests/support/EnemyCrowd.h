// A crowd of N enemies of one kind on stage 11's ground, all in view of a view scaled to 0.8,
// thinking and moving through the battle's frame: the enemies' benchmarks measure it. They
// stand in rows of 40, 18 apart, from x 60; the character stands at the view's left.
#pragma once

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/EnemyMapInfo.h"
#include "Service/Game/GameService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/MapBattle.h"

namespace enemy_crowd {

constexpr float kGroundTop = 64.0f;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPerRow = 40;
constexpr float kSpacing = 18.0f;
constexpr float kViewScale = 0.8f;

class EnemyCrowd {
 public:
  EnemyCrowd(int kind, int count) {
    stage_ = map_battle::makeStage(11, 1, CROSS_TYPE_STORY);
    stage_->setHpCoefficient(100);
    stage_->setAttackCoefficient(100);
    role_ = UserRole::create();
    ready_ = map_battle::start(stage_.get(), role_.get());
    role_->initPoint(engine::Vec2(20.0f, kGroundTop));
    GameService::getInstance()->setMapView(0.0f, 0.0f, kViewScale);
    Enemy::initPool({{Enemy::getClassNameById(kind), count}});
    for (int i = 0; i < count && ready_; ++i) {
      engine::RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
      placement->setId(kind);
      placement->setX(60.0f + kSpacing * static_cast<float>(i % kPerRow));
      placement->setY(kGroundTop + 2.0f * static_cast<float>(i / kPerRow));
      Enemy* enemy = Enemy::create(placement.get());
      ready_ = enemy != nullptr;
      if (enemy)
        GameService::getInstance()->addChildTobg(enemy);
    }
    engine::AutoreleasePool::getInstance()->clear();
  }
  ~EnemyCrowd() {
    GameService::getInstance()->destroy(true);
    engine::AutoreleasePool::getInstance()->clear();
  }
  EnemyCrowd(const EnemyCrowd&) = delete;
  EnemyCrowd& operator=(const EnemyCrowd&) = delete;

  bool ready() const { return ready_; }
  static void frame() {
    GameService::getInstance()->gameLogic(kFrame);
    engine::AutoreleasePool::getInstance()->clear();
  }

 private:
  engine::RefPtr<CrossInfo> stage_;
  engine::RefPtr<UserRole> role_;
  bool ready_ = false;
};

}  // namespace enemy_crowd
