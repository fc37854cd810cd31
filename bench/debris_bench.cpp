// The flight of debris: one movement step of N pieces in the air over stage 11's terrain, each
// step testing every piece's box against the level's ground
// (`GameService::collisionRectAndBaseShap`), for N = 200, 400 and 800. The pieces are spread along
// the map from 50 to 3150 and thrown up high, and every 40 steps they are thrown again before any
// comes down, so none settles.
//
// Targets: t(2N) / t(N) <= 2.1 (a piece's flight costs the same however many fly); no heap
// allocation in a step (the "allocs" counter, counted by this program's replaced allocation
// functions, reads 0).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "GameUI/Sprite/Element/DropElementSprite.h"
#include "GameUI/Sprite/Element/ElementMoveSprite.h"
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
// A piece thrown up at kThrowUp from kThrowHeight is still rising or high above the ground
// kStepsAThrow steps later (gravity takes 0.5 a step).
constexpr int kStepsAThrow = 40;
constexpr float kThrowUp = 12.0f;
constexpr float kThrowHeight = 300.0f;

// The battle on stage 11's map, started when made and ended when destroyed.
class DebrisBattle {
 public:
  explicit DebrisBattle(int pieces) {
    stage_ = map_battle::makeStage(11, 1, CROSS_TYPE_STORY);
    role_ = UserRole::create();
    ready_ = map_battle::start(stage_.get(), role_.get());
    for (int i = 0; ready_ && i < pieces; ++i) {
      const float x = 50.0f + 3100.0f * static_cast<float>(i) / static_cast<float>(pieces);
      auto* piece = static_cast<ElementMoveSprite*>(DropElementSprite::getDropForPool(
          DropElementVO(i % 2 ? "ElementBodySprite_Element_Body" : "ElementBloodSprite_beiji_xue_1",
                        x, kThrowHeight, 0, i % 7, 20, 0, 0, 0.0f, "")));
      ready_ = piece != nullptr;
      if (ready_) {
        pieces_.emplace_back(piece);
        startX_.push_back(x);
      }
    }
    throwAll();
    engine::AutoreleasePool::getInstance()->clear();
  }
  ~DebrisBattle() {
    for (const engine::RefPtr<ElementMoveSprite>& piece : pieces_)
      DropElementSprite::putDropToPool(piece.get());
    GameService::getInstance()->destroy(true);
    DropElementSprite::releasePool();
    engine::AutoreleasePool::getInstance()->clear();
  }
  DebrisBattle(const DebrisBattle&) = delete;
  DebrisBattle& operator=(const DebrisBattle&) = delete;

  bool ready() const { return ready_; }
  void step() {
    for (const engine::RefPtr<ElementMoveSprite>& piece : pieces_) piece->move(kStep);
    if (++steps_ % kStepsAThrow == 0)
      throwAll();
  }
  bool anySettled() const {
    for (const engine::RefPtr<ElementMoveSprite>& piece : pieces_) {
      if (piece->isSettling())
        return true;
    }
    return false;
  }

 private:
  void throwAll() {
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      pieces_[i]->setX(startX_[i]);
      pieces_[i]->setY(kThrowHeight);
      pieces_[i]->setThrow(1.0f, 45.0f, 0.0f, kThrowUp);
    }
  }

  engine::RefPtr<CrossInfo> stage_;
  engine::RefPtr<UserRole> role_;
  std::vector<engine::RefPtr<ElementMoveSprite>> pieces_;
  std::vector<float> startX_;
  long steps_ = 0;
  bool ready_ = false;
};

void BM_DebrisFlight(benchmark::State& state) {
  DebrisBattle battle(static_cast<int>(state.range(0)));
  bench_support::require(battle.ready(), "throw the debris over stage 11");
  for (int i = 0; i < kStepsAThrow; ++i) battle.step();
  const long before = counting_new::allocations.load();
  for (auto _ : state) battle.step();
  state.counters["allocs"] = bench_support::perIteration(counting_new::allocations.load() - before);
  bench_support::require(!battle.anySettled(), "keep every piece in the air");
}
BENCHMARK(BM_DebrisFlight)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(kSecondsARepetition)
    ->Repetitions(kRepetitions);

}  // namespace

int main(int argc, char** argv) {
  GameClock::setFixedMillis(1000000);
  GameRandom::seed(105);
  bench_support::RatioReporter reporter({
      {"flight t(400) / t(200)", "BM_DebrisFlight/400", "BM_DebrisFlight/200", 2.1, true},
      {"flight t(800) / t(400)", "BM_DebrisFlight/800", "BM_DebrisFlight/400", 2.1, true},
  });
  return bench_support::runBenchmarks(argc, argv, reporter,
                                      [] { return bench_support::openPackageDataBases("debris"); });
}
