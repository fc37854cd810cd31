// The fall of props: one movement step of N props in the air over stage 11's terrain, each step
// testing every prop's box against the level's shapes
// (`GameService::collisionRectAndBaseShap_fix`), for N = 200 and 400; and a roll of a drop table
// served from the drop tables' caches.
//
// The props are spread along the map from 50 to 3150 and thrown up high, and every 40 steps they
// are thrown again before any comes down, so none rests.
//
// Targets: t(400) / t(200) <= 2.1 (a prop's fall costs the same however many fall); no heap
// allocation in a step, and none in a roll after the first (the "allocs" counters, counted by
// this program's replaced allocation functions, read 0).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "GameUI/Sprite/Prop/Prop.h"
#include "GameUI/Sprite/Prop/PropDropTables.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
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
// A prop thrown up at kThrowUp from kThrowHeight is still high above the ground kStepsAThrow
// steps later (gravity takes 0.5 a step).
constexpr int kStepsAThrow = 40;
constexpr float kThrowUp = 12.0f;
constexpr float kThrowHeight = 300.0f;
// The sample drop table of the enemies of stage 11.
constexpr int kTable = 1;

// The battle on stage 11's map with N props of the sample row 1, started when made and ended
// when destroyed.
class PropBattle {
 public:
  explicit PropBattle(int props) {
    stage_ = map_battle::makeStage(11, 1, CROSS_TYPE_STORY);
    role_ = UserRole::create();
    ready_ = map_battle::start(stage_.get(), role_.get());
    for (int i = 0; ready_ && i < props; ++i) {
      const float x = 50.0f + 3100.0f * static_cast<float>(i) / static_cast<float>(props);
      auto* prop = dynamic_cast<Prop*>(DropElementSprite::getDropForPool(
          DropElementVO(Prop::getClassNameById(1), x, kThrowHeight, 0, 0, 1, 0, 0, 0.0f, "")));
      ready_ = prop != nullptr;
      if (ready_) {
        props_.emplace_back(prop);
        startX_.push_back(x);
      }
    }
    throwAll();
    engine::AutoreleasePool::getInstance()->clear();
  }
  ~PropBattle() {
    GameService::getInstance()->destroy(true);
    DropElementSprite::releasePool();
    engine::AutoreleasePool::getInstance()->clear();
  }
  PropBattle(const PropBattle&) = delete;
  PropBattle& operator=(const PropBattle&) = delete;

  bool ready() const { return ready_; }
  void step() {
    for (const engine::RefPtr<Prop>& prop : props_) prop->move(kStep);
    if (++steps_ % kStepsAThrow == 0)
      throwAll();
  }
  bool anyResting() const {
    for (const engine::RefPtr<Prop>& prop : props_) {
      if (prop->getVy() == 0.0f)
        return true;
    }
    return false;
  }

 private:
  void throwAll() {
    for (std::size_t i = 0; i < props_.size(); ++i) {
      props_[i]->setX(startX_[i]);
      props_[i]->setY(kThrowHeight);
      props_[i]->setVx(0.4f);
      props_[i]->setVy(kThrowUp);
    }
  }

  engine::RefPtr<CrossInfo> stage_;
  engine::RefPtr<UserRole> role_;
  std::vector<engine::RefPtr<Prop>> props_;
  std::vector<float> startX_;
  long steps_ = 0;
  bool ready_ = false;
};

void BM_PropFall(benchmark::State& state) {
  PropBattle battle(static_cast<int>(state.range(0)));
  bench_support::require(battle.ready(), "throw the props over stage 11");
  for (int i = 0; i < kStepsAThrow; ++i) battle.step();
  const long before = counting_new::allocations.load();
  for (auto _ : state) battle.step();
  state.counters["allocs"] = bench_support::perIteration(counting_new::allocations.load() - before);
  bench_support::require(!battle.anyResting(), "keep every prop in the air");
}
BENCHMARK(BM_PropFall)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(kSecondsARepetition)
    ->Repetitions(kRepetitions);

// The candidates of a roll once the table and its goods types are cached.
void BM_CachedRoll(benchmark::State& state) {
  PropDropTables::loadParameters();
  bench_support::require(!PropDropTables::candidates(kTable).empty(), "read drop table 1");
  const long before = counting_new::allocations.load();
  for (auto _ : state) {
    const std::vector<GoodsDropInfo*>& rows = PropDropTables::candidates(kTable);
    benchmark::DoNotOptimize(PropDropTables::draw(rows));
  }
  state.counters["allocs"] = bench_support::perIteration(counting_new::allocations.load() - before);
}
BENCHMARK(BM_CachedRoll)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
  GameClock::setFixedMillis(1000000);
  GameRandom::seed(106);
  bench_support::RatioReporter reporter({
      {"fall t(400) / t(200)", "BM_PropFall/400", "BM_PropFall/200", 2.1, true},
  });
  return bench_support::runBenchmarks(argc, argv, reporter,
                                      [] { return bench_support::openPackageDataBases("props"); });
}
