// One battle frame (`GameService::gameLogic`) with N enemies alive along a long map and 5N
// bullets in flight, for N = 100 and 200. Targets: t(2N) / t(N) <= 2.1 (the frame's work grows
// linearly with what is alive), no heap allocation in a steady frame (the "allocs" counter,
// counted by the replaced allocation functions of this program, must read 0), and the N = 200
// frame well inside the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <vector>

#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/BattleActor.h"
#include "Service/Game/BattleBullet.h"
#include "Service/Game/GameService.h"
#include "Util/GameClock.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "support/BenchSupport.h"
#include "support/CountingNew.h"

namespace {

// Enemies stand 60 units apart; bullets fly over the same stretch and wrap at its end.
constexpr float kEnemySpacing = 60.0f;

class BenchBullet;

class BenchEnemy : public engine::Node, public BattleActor {
 public:
  explicit BenchEnemy(float x) {
    setPosition(engine::Vec2(x, 100));
    setContentSize(engine::Size(40, 80));
    autorelease();
  }
  void AI(float dt) override { thought_ += dt; }
  void move(float dt) override { setPositionY(100.0f + dt); }
  // Every bullet of this program is a BenchBullet.
  bool collisionCheck(BattleBullet& bullet) override;

 private:
  float thought_ = 0.0f;
};

class BenchBullet : public engine::Node, public BattleBullet {
 public:
  BenchBullet(float x, float y, float length) : length_(length) {
    setPosition(engine::Vec2(x, y));
    setContentSize(engine::Size(8, 4));
    autorelease();
  }
  void move(float dt) override {
    float x = getPositionX() + dt * 60.0f * getMoveSpeed();
    if (x > length_)
      x -= length_;
    setPositionX(x);
  }
  float getMoveSpeed() const override { return 20.0f; }
  int getType() const override { return 0; }
  bool isPlayerSide() const override { return true; }
  void onCollision(engine::Node*, bool) override { ++hits_; }
  void reverseType() override {}
  bool checkAttOb(int) const override { return false; }

 private:
  float length_;
  int hits_ = 0;
};

bool BenchEnemy::collisionCheck(BattleBullet& bullet) {
  return getBoundingBox().intersectsRect(static_cast<BenchBullet&>(bullet).getBoundingBox());
}

void BM_BattleFrame(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  GameService* game = GameService::getInstance();
  auto cross = engine::makeRef<CrossInfo>();
  cross->setBcrossId(2);
  cross->setCrossType(CROSS_TYPE_GUARD);
  game->setCrossInfo(cross.get());
  engine::RefPtr<UserRole> role = UserRole::create();
  game->setUserRole(role.get());
  game->startGame(false);
  game->dataLoaded(1.0f);
  const float length = static_cast<float>(n) * kEnemySpacing;
  for (int i = 0; i < n; ++i)
    game->getAddEnemys().pushBack(new BenchEnemy(static_cast<float>(i) * kEnemySpacing));
  for (int i = 0; i < 5 * n; ++i) {
    game->getAddMoves().pushBack(new BenchBullet(static_cast<float>(i) * kEnemySpacing / 5.0f,
                                                 90.0f + (i % 7) * 10.0f, length));
  }
  engine::AutoreleasePool::getInstance()->clear();
  // Warm-up frames bring every list and scratch to its steady size.
  for (int i = 0; i < 3; ++i) game->gameLogic(1.0f / 60.0f);
  const long before = counting_new::allocations.load();
  for (auto _ : state) game->gameLogic(1.0f / 60.0f);
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(counting_new::allocations.load() - before),
                         benchmark::Counter::kAvgIterations);
  game->destroy(true);
  engine::AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_BattleFrame)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The clock stands still, so no second passes and the frame is the steady one.
  GameClock::setFixedMillis(1000000);
  bench_support::RatioReporter reporter(
      {{"frame t(200) / t(100)", "BM_BattleFrame/200", "BM_BattleFrame/100", 2.1, true}});
  return bench_support::runBenchmarks(
      argc, argv, reporter, [] { return bench_support::openPackageDataBases("battle_frame"); });
}
