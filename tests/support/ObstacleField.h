// A running battle over stage 11's terrain full of obstacles, as the obstacles' benchmark and
// their allocation test play it: N obstacles of the sample package in a row 40 units apart
// (barrels with a range of 150, every tenth a lift, a conveyor of range 300), their tops in the
// terrain, 20 enemies (kind 1001) standing among them, and the character standing on the first
// lift. `frame` runs the obstacles' behaviour for one frame after moving every lift's node a
// unit up or down (as a script's action would), so the conveyors carry their tops, and the first
// one its rider, every frame.
//
// Header-only (the benchmark programs do not link the test support); needs the sample package's
// databases open. GL thread only.
#pragma once

#include <vector>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/EnemyMapInfo.h"
#include "Service/Game/GameService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/MapBattle.h"

namespace obstacle_field {

constexpr int kBarrel = 2;
constexpr int kLift = 3;
constexpr int kEnemies = 20;
constexpr int kLiftEvery = 10;
constexpr float kSpacing = 40.0f;

// The battle, started when made and ended when destroyed; `ready` tells whether it could be
// set up.
class Field {
 public:
  explicit Field(int obstacles) {
    cross_ = map_battle::makeStage(11, 1, CROSS_TYPE_STORY);
    role_ = UserRole::create();
    ready_ =
        map_battle::start(cross_.get(), role_.get()) && placeObstacles(obstacles) && placeEnemies();
    if (ready_)
      standOnFirstLift();
    engine::AutoreleasePool::getInstance()->clear();
  }
  ~Field() {
    GameService::getInstance()->destroy(true);
    engine::AutoreleasePool::getInstance()->clear();
  }
  Field(const Field&) = delete;
  Field& operator=(const Field&) = delete;

  bool ready() const { return ready_; }
  // One frame: the lifts move, then every obstacle's behaviour, then the autorelease pool's
  // drain that ends a frame of the director's loop.
  void frame() {
    const float dy = (frames_++ % 2 == 0) ? 1.0f : -1.0f;
    for (const engine::RefPtr<ObstaclesBase>& lift : lifts_)
      lift->setPositionY(lift->getPositionY() + dy);
    GameService::getInstance()->getObstacles().forEach<BattleActor>(
        [](engine::Node&, BattleActor& obstacle) { obstacle.AI(1.0f / 60.0f); });
    engine::AutoreleasePool::getInstance()->clear();
  }
  // The character's height: the first lift carries it.
  float riderY() const { return role_->getY(); }

 private:
  bool placeObstacles(int count) {
    for (int i = 0; i < count; ++i) {
      const int kind = i % kLiftEvery == 0 ? kLift : kBarrel;
      const engine::ValueMap properties{{"x", engine::Value(200.0f + kSpacing * i)},
                                        {"y", engine::Value(64.0f)},
                                        {"id", engine::Value(i + 1)}};
      ObstaclesBase* obstacle = ObstaclesBase::createById(kind, properties);
      if (!obstacle)
        return false;
      GameService::getInstance()->getObstacles().pushBack(obstacle);
      obstacle->joinTerrain();
      if (kind == kLift)
        lifts_.emplace_back(obstacle);
    }
    return true;
  }
  bool placeEnemies() {
    const float reach = kSpacing * static_cast<float>(lifts_.size() * kLiftEvery);
    for (int i = 0; i < kEnemies; ++i) {
      engine::RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
      placement->setId(1001);
      placement->setX(200.0f + reach * (static_cast<float>(i) + 0.5f) / kEnemies);
      placement->setY(64.0f);
      Enemy* enemy = Enemy::create(placement.get());
      if (!enemy)
        return false;
      placements_.push_back(placement);
    }
    // The joining enemies become the live ones.
    GameService::getInstance()->getEnemys().takeAll(GameService::getInstance()->getAddEnemys());
    return true;
  }
  void standOnFirstLift() {
    CollisionShape* top = lifts_.front()->getCollisionShapes().at(0);
    // Its feet a little into the top, as the terrain step leaves a standing character.
    role_->initPoint(engine::Vec2(top->getX() + 10.0f, top->getY()));
    TerrainContact contact = role_->getTerrainContact();
    contact.collidingTypeY = TerrainContact::kStanding;
    contact.nowOnShape = top;
    role_->setTerrainContact(contact);
  }

  engine::RefPtr<CrossInfo> cross_;
  engine::RefPtr<UserRole> role_;
  std::vector<engine::RefPtr<ObstaclesBase>> lifts_;
  std::vector<engine::RefPtr<EnemyMapInfo>> placements_;
  bool ready_ = false;
  long frames_ = 0;
};

}  // namespace obstacle_field
