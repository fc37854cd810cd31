// The knife, the big skill and the skill sprites over a crowd in view: N roles on the sample
// soldier's armature (`enemy_soldier`) standing in a lattice over stage 11's visible range, for
// N = 100 and 200, the view's scale keeping the lattice's spacing at every N (as
// support/CrowdedBattle.h does):
//   - the big skill's strike frame ("onCollision": every live enemy in view takes its hit and
//     knock-back, then event 900 goes out);
//   - a knife blow of the character's strongest strike, its blade's colliders tested against
//     every enemy of the battle;
//   - a skill sprite's choice of target among the live enemies in view, as each of its steps
//     without a target makes it (one pass of the swaps decides the target).
// The targets record their hits instead of taking them, so each iteration meets the same crowd.
// Sound effects are off: the desktop audio stand-in records every start and lets it end only
// as its frames pass, which a bench iteration never does, so each blow's sound would add an
// engine record the phone's audio engine does not keep.
//
// Targets: t(200) / t(100) <= 2.1 for each; no heap allocation per steady iteration (the
// "allocs" counter reads 0).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Skill/BigSkill.h"
#include "GameUI/Sprite/Skill/SkinSkill_4.h"
#include "Service/Game/SoundService.h"
#include "Util/GameClock.h"
#include "engine/armature/Armature.h"
#include "engine/base/AutoreleasePool.h"
#include "support/BenchSupport.h"
#include "support/CountingNew.h"
#include "support/MapBattle.h"

namespace {

constexpr int kRepetitions = 10;
constexpr double kSecondsARepetition = 0.2;
constexpr float kGameScale = 0.8f;
constexpr int kEnemiesAtGameScale = 200;
constexpr float kViewWidth = 800.0f;
constexpr float kViewHeight = 480.0f;
constexpr float kGroundTop = 64.0f;
constexpr const char* kTargetArmature = "enemy_soldier";

// A role in the crowd: it counts the hits and pushes that reach it.
class CrowdRole : public RoleBaseSprite {
 public:
  void underAttack(int /*damage*/, OwnerSpriteBase* /*attacker*/, const AttackNature& /*nature*/,
                   int /*bombBodyLevel*/, int /*flyBodyLevel*/, float /*angle*/) override {
    ++hits;
  }
  bool repulsed(float /*force*/, float /*rigidity*/) override { return true; }
  long hits = 0;
};

// Stage 11 with the character at the view's left and the crowd over the view, sound effects
// off; ended when destroyed.
class Crowd {
 public:
  explicit Crowd(int count) {
    SoundService::effectMute = false;
    GameService* game = GameService::getInstance();
    stage_ = map_battle::makeStage(11, 1, CROSS_TYPE_STORY);
    role_ = UserRole::create();
    ready_ = role_ && map_battle::start(stage_.get(), role_.get()) &&
             ActorDisplay::loadArmature("role", kTargetArmature);
    if (!ready_)
      return;
    role_->initPoint(engine::Vec2(40.0f, kGroundTop));
    const float scale = kGameScale * std::sqrt(static_cast<float>(kEnemiesAtGameScale) / count);
    game->setMapView(0.0f, 0.0f, scale);
    const engine::Size view(kViewWidth / scale, kViewHeight / scale);
    const int columns = static_cast<int>(std::lround(std::sqrt(count * kViewWidth / kViewHeight)));
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
      auto target = engine::makeRef<CrowdRole>();
      ready_ = target->init(kTargetArmature) && ready_;
      const float x = view.width / columns * (static_cast<float>(i % columns) + 0.25f);
      const float y = view.height / rows * (static_cast<float>(i / columns) + 0.25f);
      target->setX(x);
      target->setY(y);
      target->setPosition(x, y);
      game->getEnemys().pushBack(target.get());
      targets_.push_back(target);
    }
    engine::AutoreleasePool::getInstance()->clear();
  }
  ~Crowd() {
    SoundService::effectMute = true;
    GameService::getInstance()->getEnemys().clear();
    GameService::getInstance()->destroy(true);
    engine::AutoreleasePool::getInstance()->clear();
  }
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;

  [[nodiscard]] bool ready() const { return ready_; }
  UserRole& role() { return *role_; }
  long hits() const {
    long total = 0;
    for (const engine::RefPtr<CrowdRole>& target : targets_) total += target->hits;
    return total;
  }

 private:
  engine::RefPtr<CrossInfo> stage_;
  engine::RefPtr<UserRole> role_;
  std::vector<engine::RefPtr<CrowdRole>> targets_;
  bool ready_ = false;
};

// Runs `step` per iteration after a few warm-up steps, counting the allocations and hits.
template <class Step>
void measure(benchmark::State& state, Crowd& crowd, const Step& step) {
  for (int i = 0; i < 10; ++i) step();
  const long before = counting_new::allocations.load();
  const long hitsBefore = crowd.hits();
  for (auto _ : state) step();
  state.counters["allocs"] = bench_support::perIteration(counting_new::allocations.load() - before);
  state.counters["hits"] = benchmark::Counter(static_cast<double>(crowd.hits() - hitsBefore),
                                              benchmark::Counter::kAvgIterations);
}

void BM_BigSkillStrike(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  bench_support::require(crowd.ready(), "set up the crowd");
  const engine::RefPtr<BigSkill> skill(BigSkill::create());
  bench_support::require(skill != nullptr, "make the big skill");
  skill->setVisible(true);
  measure(state, crowd, [&skill] { skill->onFrameEvent(nullptr, "onCollision", 0, 0); });
}
BENCHMARK(BM_BigSkillStrike)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(kSecondsARepetition)
    ->Repetitions(kRepetitions);

void BM_KnifeBlow(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  bench_support::require(crowd.ready(), "set up the crowd");
  engine::Bone* blade = crowd.role().getMainBone(UserRole::kKnifeBone);
  bench_support::require(blade != nullptr, "find the knife's bone");
  measure(state, crowd, [&crowd, blade] { crowd.role().knifeBlow(blade, "onCollision"); });
}
BENCHMARK(BM_KnifeBlow)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(kSecondsARepetition)
    ->Repetitions(kRepetitions);

void BM_SkillSpriteChoice(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  bench_support::require(crowd.ready(), "set up the crowd");
  const engine::RefPtr<SkinSkill_4> sprite(SkinSkill_4::create(&crowd.role()));
  bench_support::require(sprite != nullptr, "make the skill sprite");
  sprite->setIndex(1);
  measure(state, crowd, [&sprite] {
    sprite->resetState();
    sprite->move(1.0f / 60.0f);
  });
  bench_support::require(sprite->getTarget() != nullptr, "choose a target");
}
BENCHMARK(BM_SkillSpriteChoice)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(kSecondsARepetition)
    ->Repetitions(kRepetitions);

}  // namespace

int main(int argc, char** argv) {
  GameClock::setFixedMillis(1000000);
  bench_support::RatioReporter reporter({
      {"big skill strike t(200) / t(100)", "BM_BigSkillStrike/200", "BM_BigSkillStrike/100", 2.1,
       true},
      {"knife blow t(200) / t(100)", "BM_KnifeBlow/200", "BM_KnifeBlow/100", 2.1, true},
      {"skill sprite choice t(200) / t(100)", "BM_SkillSpriteChoice/200",
       "BM_SkillSpriteChoice/100", 2.1, true},
  });
  return bench_support::runBenchmarks(argc, argv, reporter,
                                      [] { return bench_support::openPackageDataBases("skills"); });
}
