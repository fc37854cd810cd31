// Bullets in a battle frame (`GameService::gameLogic`, the ended bullets' wait, then the
// autorelease pool's drain): N bullets of the sample kinds in flight over stage 11's terrain,
// among 50 enemies (the soldier's armature, standing and taking hits without reacting, so that
// the frame measures the bullets) in a lattice over the view and crates on screen above them; for
// N = 250 and 500. The kinds take turns: the plain round (its collision behaviour), the rifle
// round (acceleration, trail picture and particle trail), the homing round and the wave shot.
// Every bullet leaves from the view's left edge flying right; those that ended (on an enemy, on
// the terrain, at their range or off screen) are fired again through `BulletBaseSprite::att`
// from the pool each frame, so firing, ending and the return to the pool run in every frame.
//
// Targets: t(2N) / t(N) <= 2.1 (a bullet's flight and hits cost the same however many fly); no
// heap allocation in a steady frame, the shots fired and returned included (the "allocs"
// counter, counted by this program's replaced allocation functions, reads 0).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "GameUI/Sprite/Bullet/EndedBullets.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/BattleActor.h"
#include "Service/Game/GameService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "support/BenchSupport.h"
#include "support/CountingNew.h"
#include "support/MapBattle.h"

namespace {

constexpr int kRepetitions = 10;
constexpr double kSecondsARepetition = 0.2;
constexpr float kStep = 1.0f / 60.0f;
constexpr int kEnemies = 50;
constexpr int kCrates = 5;
// The game's view: 800 x 480 at the map scale 0.8.
constexpr float kScale = 0.8f;
constexpr float kViewWidth = 800.0f / kScale;
constexpr float kViewHeight = 480.0f / kScale;
constexpr float kGroundTop = 64.0f;
// The sample kinds: plain, rifle (trail and particle), homing, wave.
constexpr int kKinds[] = {1, 2, 5, 6};
constexpr float kSpeed = 10.0f;
constexpr float kRange = 1200.0f;
// Frames that bring the pool, the lists and the debris to their steady sizes: more than the
// longest flight (a range's worth of frames) and the ended bullets' wait.
constexpr int kWarmUpFrames = 600;

// An enemy of the soldier's armature that stands and takes hits without reacting to them, so
// that the frame measures the bullets.
class StandingTarget : public RoleBaseSprite, public BattleActor {
 public:
  static engine::RefPtr<StandingTarget> at(float x, float y) {
    auto target = engine::makeRef<StandingTarget>();
    if (!ActorDisplay::loadArmature("role", kArmature) || !target->init(kArmature))
      return nullptr;
    target->setDtype(-1);
    target->setX(x);
    target->setY(y);
    target->setPosition(x, y);
    return target;
  }
  void AI(float /*dt*/) override {}
  void move(float /*dt*/) override {}
  bool collisionCheck(const BulletContact& contact) override {
    return RoleBaseSprite::collisionCheck(contact);
  }
  void underAttack(int /*damage*/, OwnerSpriteBase* /*attacker*/, const AttackNature& /*nature*/,
                   int /*bombBodyLevel*/, int /*flyBodyLevel*/, float /*angle*/) override {}

 private:
  static constexpr const char* kArmature = "enemy_soldier";
};

// A shooter of the player's side that deals no damage.
class Shooter : public OwnerSpriteBase {
 public:
  using OwnerSpriteBase::getAtt;
  int getAtt(AttackNature::WeaponType /*type*/) override { return 0; }
};

class BulletBattle {
 public:
  explicit BulletBattle(int bullets) : wanted_(bullets) {
    stage_ = map_battle::makeStage(1021, 2, CROSS_TYPE_GUARD);
    role_ = UserRole::create();
    ready_ = map_battle::start(stage_.get(), role_.get());
    role_->initPoint(engine::Vec2(40.0f, kGroundTop));
    // The layers the battle screen would give: the bullets go on the map layer.
    screen_ = engine::Node::create();
    map_ = engine::Node::create();
    GameService::getInstance()->setBattleLayers(screen_.get(), map_.get());
    GameService::getInstance()->setMapView(0.0f, 0.0f, kScale);
    shooter_ = engine::makeRef<Shooter>();
    shooter_->setDtype(BulletBaseSprite::kPlayerSide);
    for (int kind : kKinds) {
      engine::RefPtr<BulletVO> shot =
          BulletVO::create(shooter_.get(), 0.0f, kSpeed, 0, 0, kind, 0, 0, kRange, 1);
      ready_ = shot && ready_;
      shots_.push_back(shot);
    }
    ready_ = ready_ && placeEnemies() && placeCrates();
    engine::AutoreleasePool::getInstance()->clear();
  }
  ~BulletBattle() {
    EndedBullets::getInstance().destroyAll();
    GameService::getInstance()->destroy(true);
    GameService::getInstance()->setBattleLayers(nullptr, nullptr);
    BulletBaseSprite::releasePool();
    engine::AutoreleasePool::getInstance()->clear();
  }
  BulletBattle(const BulletBattle&) = delete;
  BulletBattle& operator=(const BulletBattle&) = delete;

  bool ready() const { return ready_; }
  // One frame: the bullets in flight made up to N, the battle's frame, the wait of the ended
  // ones, the drain of the autorelease pool.
  void frame() {
    fireUpTo();
    GameService::getInstance()->gameLogic(kStep);
    EndedBullets::getInstance().tick(kStep);
    engine::AutoreleasePool::getInstance()->clear();
  }
  long fired() const { return fired_; }

 private:
  // The bullets in flight are those in the battle's lists that have not ended.
  int inFlight() const {
    int flying = 0;
    GameService* game = GameService::getInstance();
    for (const BulletList* list : {&game->getMoves(), &game->getAddMoves()}) {
      for (engine::Node* node : *list) {
        const auto* bullet = static_cast<const BulletBaseSprite*>(node);
        if (!bullet->getReached())
          ++flying;
      }
    }
    return flying;
  }
  void fireUpTo() {
    for (int missing = wanted_ - inFlight(); missing > 0; --missing) {
      BulletVO& shot = *shots_[static_cast<std::size_t>(fired_) % shots_.size()];
      // Heights spread over the view by the golden ratio.
      const float up = std::fmod(static_cast<float>(fired_) * 0.618034f, 1.0f);
      shot.setStartX(0.0f);
      shot.setStartY(kGroundTop + 20.0f + up * (kViewHeight - kGroundTop - 120.0f));
      bench_support::require(BulletBaseSprite::att(shot) != nullptr, "fire a bullet");
      ++fired_;
    }
  }
  bool placeEnemies() {
    constexpr int kColumns = 10;
    constexpr int kRows = kEnemies / kColumns;
    for (int i = 0; i < kEnemies; ++i) {
      const engine::RefPtr<StandingTarget> target =
          StandingTarget::at(kViewWidth * (static_cast<float>(i % kColumns) + 0.5f) / kColumns,
                             kGroundTop + (kViewHeight - kGroundTop - 120.0f) *
                                              static_cast<float>(i / kColumns) / kRows);
      if (!target)
        return false;
      GameService::getInstance()->getEnemys().pushBack(target.get());
    }
    return true;
  }
  // Crates on screen near the top of the view, above the highest wave of the bullets: they are
  // tested, never hit (a crate's own hit handling is not what this measures).
  bool placeCrates() {
    for (int i = 0; i < kCrates; ++i) {
      const engine::ValueMap properties{
          {"x", engine::Value(kViewWidth * (static_cast<float>(i) + 0.5f) / kCrates)},
          {"y", engine::Value(kViewHeight - 35.0f)},
          {"id", engine::Value(i + 1)}};
      ObstaclesBase* crate = ObstaclesBase::createById(1, properties);
      if (!crate)
        return false;
      GameService::getInstance()->getObstacles().pushBack(crate);
    }
    return true;
  }

  int wanted_;
  engine::RefPtr<CrossInfo> stage_;
  engine::RefPtr<UserRole> role_;
  engine::RefPtr<engine::Node> screen_;
  engine::RefPtr<engine::Node> map_;
  engine::RefPtr<Shooter> shooter_;
  std::vector<engine::RefPtr<BulletVO>> shots_;
  long fired_ = 0;
  bool ready_ = false;
};

void BM_BulletFrame(benchmark::State& state) {
  BulletBattle battle(static_cast<int>(state.range(0)));
  bench_support::require(battle.ready(), "set up the bullets' battle");
  for (int i = 0; i < kWarmUpFrames; ++i) battle.frame();
  const long firedBefore = battle.fired();
  const long before = counting_new::allocations.load();
  for (auto _ : state) battle.frame();
  state.counters["allocs"] = bench_support::perIteration(counting_new::allocations.load() - before);
  state.counters["fired"] = bench_support::perIteration(battle.fired() - firedBefore);
}
BENCHMARK(BM_BulletFrame)
    ->Arg(250)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(kSecondsARepetition)
    ->Repetitions(kRepetitions);

}  // namespace

int main(int argc, char** argv) {
  GameClock::setFixedMillis(1000000);
  GameRandom::seed(116);
  bench_support::RatioReporter reporter({
      {"frame t(500) / t(250)", "BM_BulletFrame/500", "BM_BulletFrame/250", 2.1, true},
  });
  return bench_support::runBenchmarks(argc, argv, reporter,
                                      [] { return bench_support::openPackageDataBases("bullet"); });
}
