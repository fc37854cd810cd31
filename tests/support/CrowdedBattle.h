// A battle with a crowd on screen, as the battle frame's benchmark and its allocation test play
// it: stage 11's terrain, N enemies of the sample package (kind 1001, 24 x 40, made to fly) in a
// lattice over the whole view, 5N bullets of the player flying right through it at 20 units a
// step (back in at the view's left edge, counting their hits and flying on), and M crates
// (obstacle kind 1) in a row off screen beyond the view's right edge. The view's scale keeps
// the lattice's spacing at every N: at N = 200 it is the game's own 0.8, and the hits per bullet
// stay the same whatever N is.
//
// Header-only (the benchmark programs do not link the test support); needs the sample package's
// databases open. GL thread only.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/EnemyMapInfo.h"
#include "Service/Game/BattleBullet.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "support/MapBattle.h"

namespace crowded_battle {

// The game's map scale, and the number of enemies that fill its view in the lattice.
constexpr float kGameScale = 0.8f;
constexpr int kEnemiesAtGameScale = 200;
constexpr float kViewWidth = 800.0f;
constexpr float kViewHeight = 480.0f;
constexpr int kBulletsPerEnemy = 5;
// Stage 11's ground top and where the character stands on it.
constexpr float kGroundTop = 64.0f;
constexpr float kRoleX = 40.0f;

// The view's scale at which `enemies` fill it as 200 fill the game's view.
inline float scaleFor(int enemies) {
  return kGameScale * std::sqrt(static_cast<float>(kEnemiesAtGameScale) / enemies);
}

class FlyingBullet : public engine::Node, public BattleBullet {
 public:
  FlyingBullet(const engine::Vec2& at, float viewWidth) : viewWidth_(viewWidth) {
    setPosition(at);
    setContentSize(engine::Size(8, 4));
  }
  void move(float dt) override {
    float x = getPositionX() + dt * 60.0f * getMoveSpeed();
    if (x > viewWidth_)
      x -= viewWidth_;
    setPositionX(x);
  }
  float getMoveSpeed() const override { return 20.0f; }
  int getType() const override { return 0; }
  bool isPlayerSide() const override { return true; }
  void onCollision(engine::Node*, bool) override { ++hits; }
  void reverseType() override {}
  bool checkAttOb(int) const override { return false; }

  long hits = 0;

 private:
  float viewWidth_;
};

// The battle, started when made and ended when destroyed; `ready` tells whether it could be
// set up.
class Battle {
 public:
  Battle(int enemies, int obstaclesOffScreen) : effectsWereOn_(SoundService::effectMute) {
    // Sound effects are off, as a player may set them: a sound started (an idle enemy's breath)
    // is the audio engine's to allocate, and what is measured here is the battle's own work.
    SoundService::effectMute = false;
    GameService* game = GameService::getInstance();
    cross_ = map_battle::makeStage(1021, 2, CROSS_TYPE_GUARD);
    role_ = UserRole::create();
    ready_ = map_battle::start(cross_.get(), role_.get());
    // The character stands on the ground at the view's left, as the battle would place it.
    role_->initPoint(engine::Vec2(kRoleX, kGroundTop));
    const float scale = scaleFor(enemies);
    game->setMapView(0.0f, 0.0f, scale);
    view_ = engine::Size(kViewWidth / scale, kViewHeight / scale);
    ready_ = placeEnemies(enemies) && ready_;
    placeBullets(kBulletsPerEnemy * enemies);
    ready_ = placeObstacles(obstaclesOffScreen) && ready_;
    engine::AutoreleasePool::getInstance()->clear();
  }
  ~Battle() {
    GameService::getInstance()->destroy(true);
    engine::AutoreleasePool::getInstance()->clear();
    SoundService::effectMute = effectsWereOn_;
  }
  Battle(const Battle&) = delete;
  Battle& operator=(const Battle&) = delete;

  bool ready() const { return ready_; }
  // One frame of the battle as the director's loop runs it: the frame, then the drain of the
  // autorelease pool.
  static void frame(float dt) {
    GameService::getInstance()->gameLogic(dt);
    engine::AutoreleasePool::getInstance()->clear();
  }
  long hits() const {
    long total = 0;
    for (const engine::RefPtr<FlyingBullet>& bullet : bullets_) total += bullet->hits;
    return total;
  }

 private:
  // A lattice of the view's shape, one enemy in each place.
  bool placeEnemies(int count) {
    const int columns = static_cast<int>(std::lround(std::sqrt(count * kViewWidth / kViewHeight)));
    const int rows = (count + columns - 1) / columns;
    const float dx = view_.width / static_cast<float>(columns);
    const float dy = view_.height / static_cast<float>(rows);
    for (int i = 0; i < count; ++i) {
      engine::RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
      placement->setId(1001);
      placement->setX(dx * (static_cast<float>(i % columns) + 0.25f));
      placement->setY(dy * (static_cast<float>(i / columns) + 0.25f));
      Enemy* enemy = Enemy::create(placement.get());
      if (!enemy)
        return false;
      enemy->setContentSize(engine::Size(24, 40));
      // It keeps its place in the lattice: a flying enemy takes no fall.
      enemy->getEnemyInfo()->setisFly(1);
      placements_.push_back(placement);
    }
    return true;
  }
  // Spread evenly over the view: a golden-ratio sequence across, every height in turn.
  void placeBullets(int count) {
    for (int i = 0; i < count; ++i) {
      const float across = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
      const float up = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
      bullets_.push_back(engine::makeRef<FlyingBullet>(
          engine::Vec2(across * view_.width, up * view_.height), view_.width));
      GameService::getInstance()->getAddMoves().pushBack(bullets_.back().get());
    }
  }
  bool placeObstacles(int count) {
    for (int i = 0; i < count; ++i) {
      const engine::ValueMap properties{
          {"x", engine::Value(view_.width + 500.0f + 60.0f * static_cast<float>(i))},
          {"y", engine::Value(64.0f)},
          {"id", engine::Value(i + 1)}};
      ObstaclesBase* crate = ObstaclesBase::createById(1, properties);
      if (!crate)
        return false;
      GameService::getInstance()->getObstacles().pushBack(crate);
    }
    return true;
  }

  engine::RefPtr<CrossInfo> cross_;
  engine::RefPtr<UserRole> role_;
  engine::Size view_;
  bool effectsWereOn_;
  bool ready_ = false;
  std::vector<engine::RefPtr<EnemyMapInfo>> placements_;
  std::vector<engine::RefPtr<FlyingBullet>> bullets_;
};

}  // namespace crowded_battle
