// The behaviour base an enemy's behaviours share: creation by the row's class name, the
// cooldown that moves only at thinking steps, readiness by anger, the start that pays and the
// end that stands the owner, and behaviours made without an owner for preloading.
#include "GameUI/Sprite/Enemy/EnemyAction.h"

#include <gtest/gtest.h>

#include "GameUI/Sprite/Element/DebrisFixture.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "engine/base/MakeAutoreleased.h"
#include "support/TestEnemyActions.h"
#include "support/TestEnvironment.h"

namespace {

using enemy_testing::TestStrike;
using enemy_testing::TestWalkLoop;
using engine::RefPtr;

// Drives single behaviours by hand: each test builds a row, has EnemyAction::create make the
// behaviour for the enemy placed in SetUp, and calls actionStart, AI and onActionEnd itself
// instead of letting the enemy choose. Behaviours made in one test share that owner, so the anger
// or state one leaves behind is what the next one meets.
class EnemyActionTest : public debris_testing::DebrisFixture {
 protected:
  void SetUp() override {
    DebrisFixture::SetUp();
    // Creation looks the class up by the row's name, so the test classes must be registered before
    // a test asks for one.
    enemy_testing::registerTestEnemyActions();
    RefPtr<EnemyMapInfo> placement(EnemyMapInfo::create(engine::ValueMap{}));
    placement->setId(1001);
    placement->setX(400.0f);
    placement->setY(200.0f);
    testing_support::LogCapture quiet;
    owner = Enemy::create(placement.get());
    ASSERT_TRUE(owner);
  }
  void TearDown() override {
    // Empties the queue of enemies waiting to join while the battle still exists, hence before the
    // base fixture's teardown.
    game()->getAddEnemys().clear();
    DebrisFixture::TearDown();
  }
  // The defaults make a row that needs no anger, costs none and has no cooldown, so a test names
  // only the values it is about. The row is autoreleased: a caller that keeps it longer must hold
  // its own reference.
  static EnemyHaveActionInfo* row(const std::string& className, int needAnger = 0,
                                  int consumeAnger = 0, float cdTime = 0.0f) {
    auto* info = engine::makeAutoreleased<EnemyHaveActionInfo>();
    info->setEnemyActionName(className);
    info->setNeedAnger(needAnger);
    info->setConsumeAnger(consumeAnger);
    info->setCdTime(cdTime);
    return info;
  }

  RefPtr<Enemy> owner;
};

TEST_F(EnemyActionTest, IsMadeByTheRowsClassNameForItsOwner) {
  EnemyHaveActionInfo* strikeRow = row(TestStrike::CLAZZ);
  const RefPtr<EnemyAction> strike(EnemyAction::create(strikeRow, owner.get()));
  ASSERT_TRUE(strike);
  EXPECT_NE(dynamic_cast<TestStrike*>(strike.get()), nullptr);
  EXPECT_EQ(strike->getOwner(), owner.get());
  EXPECT_EQ(strike->getHaveActionInfo(), strikeRow);
  EXPECT_EQ(strike->getActionValue(), 0);
  EXPECT_FALSE(strike->getActioning());
  EXPECT_FALSE(strike->getIsStatic());

  // An unregistered name is a configuration error: nothing, and nothing said.
  testing_support::LogCapture log;
  EXPECT_EQ(EnemyAction::create(row("NoSuchBehaviour"), owner.get()), nullptr);
  EXPECT_EQ(EnemyAction::create(nullptr, owner.get()), nullptr);
  EXPECT_FALSE(log.contains("NoSuchBehaviour"));
}

TEST_F(EnemyActionTest, TheCooldownMovesOnlyAtThinkingStepsByTheWholeTimeAndStopsAtZero) {
  struct Case {
    const char* what;
    std::vector<float> steps;
    bool ready;
    float left;
  };
  const Case cases[] = {
      {"0.2 s of 0.3 s", {0.2f}, false, 0.1f},
      {"one step of 0.5 s", {0.5f}, true, 0.0f},
      {"two steps of 0.15 s", {0.15f, 0.15f}, true, 0.0f},
      {"no step", {}, false, 0.3f},
  };
  for (const Case& c : cases) {
    const RefPtr<EnemyAction> action(
        EnemyAction::create(row(TestWalkLoop::CLAZZ, 0, 0, 0.3f), owner.get()));
    // Starting sets the cooldown to the row's 0.3 s, as the case without steps shows. The row
    // needs no anger, so the cooldown alone decides readiness here.
    ASSERT_TRUE(action->actionStart());
    for (float step : c.steps) action->AI(step);
    EXPECT_EQ(action->isReady(), c.ready) << c.what;
    // The step of 0.5 s would leave -0.2 but must stop at 0. The tolerance covers float rounding,
    // as in 0.3 - 0.2.
    EXPECT_NEAR(action->getCdTime(), c.left, 1e-6f) << c.what;
  }
}

TEST_F(EnemyActionTest, ReadinessNeedsTheRowsAngerAndAStartPaysItEvenBelowZero) {
  struct Case {
    float anger;
    int needAnger;
    int consumeAnger;
    bool ready;
    float angerAfterStart;
  };
  // The threshold is inclusive: 9.5 is short of 10, while exactly 10 is enough. Need and cost are
  // separate, so the last row needs nothing yet pays 15 out of 10 and ends at -5.
  const Case cases[] = {
      {9.5f, 10, 0, false, 9.5f},
      {10.0f, 10, 0, true, 10.0f},
      {10.0f, 0, 15, true, -5.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anger);
    const RefPtr<EnemyAction> action(
        EnemyAction::create(row(TestWalkLoop::CLAZZ, c.needAnger, c.consumeAnger), owner.get()));
    owner->setAnger(c.anger);
    EXPECT_EQ(action->isReady(), c.ready);
    // The start succeeds in the first case too, although isReady was false: it does not check
    // readiness itself, so the caller has to ask first.
    ASSERT_TRUE(action->actionStart());
    EXPECT_TRUE(action->getActioning());
    EXPECT_FLOAT_EQ(owner->getAnger(), c.angerAfterStart);
  }
}

TEST_F(EnemyActionTest, TheEndStopsTheBehaviourAndStandsTheOwner) {
  const RefPtr<EnemyAction> walk(EnemyAction::create(row(TestWalkLoop::CLAZZ), owner.get()));
  ASSERT_TRUE(walk->actionStart());
  EXPECT_EQ(owner->getState(), 2);
  walk->onActionEnd();
  EXPECT_FALSE(walk->getActioning());
  EXPECT_EQ(owner->getState(), 0);
}

TEST_F(EnemyActionTest, ABehaviourWithoutOwnerPreloadsAndIsNeverReady) {
  const RefPtr<EnemyAction> preload(EnemyAction::create(row(TestWalkLoop::CLAZZ), nullptr));
  ASSERT_TRUE(preload);
  EXPECT_EQ(preload->getOwner(), nullptr);
  preload->loadTex();
  // The row asks for no anger and no cooldown, so the lack of an owner is all that keeps it from
  // being ready.
  EXPECT_FALSE(preload->isReady());
  EXPECT_EQ(preload->getOwnerPos(), 0.0f);
  EXPECT_EQ(preload->getUserPos(), 0.0f);
  ASSERT_TRUE(preload->actionStart());
  preload->onActionEnd();
  EXPECT_FALSE(preload->getActioning());
  // The fixture's enemy still has the 10 anger it was created with.
  EXPECT_EQ(owner->getAnger(), 10.0f) << "no enemy was touched";
}

}  // namespace
