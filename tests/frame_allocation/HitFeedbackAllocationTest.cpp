// What hits leave on enemies allocates nothing once the battle is warm: the flash, the health
// bar's run, the floating number, the blood thrown and its fade back into the drop pool. The
// enemies stand in a row on stage 11's ground (walking ones, so their bars show) and are hit
// again and again without dying;
// the director's loop runs over a scene holding the battle's layers, so that the numbers, the
// flashes and the fades live and end as on screen.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameUI/Sprite/Effect/GoneDigitalSprite.h"
#include "GameUI/Sprite/Element/DropElementSprite.h"
#include "GameUI/Sprite/Element/ElementBloodSprite.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "Model/Data/AttackNature.h"
#include "Service/Game/GameService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/AllocationCount.h"
#include "support/CrowdedBattle.h"
#include "support/HitFeedbackBattle.h"

namespace {

using hit_feedback::BattleScreen;
using hit_feedback::fillBloodPool;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEnemies = 6;
constexpr int kToughHealth = 1000000000;
// Each enemy is hit every kFramesAHit frames, the enemies one frame apart.
constexpr int kFramesAHit = 10;
// The enemies stand in a row on the ground, where their blood lands.
constexpr float kFirstX = 440.0f;
constexpr float kApart = 40.0f;
// Long enough for the first pieces of blood to settle and fade, and the battle's lists to reach
// the most they hold at once.
constexpr int kWarmUpFrames = 2400;

// One frame: the enemies whose turn it is take a hit, then the battle's frame and the
// director's loop run.
void frame(int number) {
  int index = 0;
  for (engine::Node* node : GameService::getInstance()->getEnemys()) {
    auto* enemy = dynamic_cast<Enemy*>(node);
    if (enemy && (number + index++) % kFramesAHit == 0)
      enemy->underAttack(1, nullptr, AttackNature(), 0, 0, 0.0f);
  }
  crowded_battle::Battle::frame(kFrame);
  engine::Director::getInstance()->mainLoop(kFrame);
}

TEST(HitFeedbackAllocationTest, HitsOnAWarmBattleAllocateNothing) {
  GameClock::setFixedMillis(1000000);
  GameRandom::seed(7);
  crowded_battle::Battle battle(kEnemies, 0);
  ASSERT_TRUE(battle.ready());
  const BattleScreen screen;
  fillBloodPool();
  crowded_battle::Battle::frame(kFrame);
  float x = kFirstX;
  for (engine::Node* node : GameService::getInstance()->getEnemys()) {
    auto* enemy = dynamic_cast<Enemy*>(node);
    ASSERT_NE(enemy, nullptr);
    enemy->getEnemyInfo()->setisFly(0);
    enemy->setX(x);
    enemy->setY(crowded_battle::kGroundTop);
    enemy->setPosition(x, crowded_battle::kGroundTop);
    x += kApart;
    enemy->setMaxHp(kToughHealth);
    enemy->setHp(kToughHealth);
  }
  int number = 0;
  for (; number < kWarmUpFrames; ++number) frame(number);
  const std::size_t onTheMap = GameService::getInstance()->getElementMoveSprites().size();

  const long before = counting_new::allocations.load();
  for (int end = number + 600; number < end; ++number) frame(number);
  const long made = counting_new::allocations.load() - before;

  EXPECT_EQ(made, 0) << made << " allocations in 600 frames";
  EXPECT_GT(onTheMap, 0u) << "the hits throw blood";
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
