// How an enemy thinks and walks: anger by notice and health lost, the decision interval its
// activity sets (also for anger spent below 0), the choice among its behaviours, the notice of
// its target with the surprise, losing it again, the enemy out of the view, the edge guard and
// a boss kept on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Service/Game/CollisionShape.h"
#include "Service/Game/TerrainContact.h"
#include "Service/Trigger/GameEventType.h"
#include "engine/armature/ArmatureAnimation.h"

namespace {

using enemy_testing::EnemyFixture;
using engine::RefPtr;

// The soldier: it sees 400 ahead, plays "jingya" when it notices, may turn.
constexpr int kSoldier = 1001;
constexpr int kBoss = 1501;
constexpr float kFrame = 1.0f / 60.0f;
// The player's character stands at x = 100: an enemy at 300 facing left sees it, one at 700
// does not.
constexpr float kSeeing = 300.0f;
constexpr float kBlind = 700.0f;

// Tests spawn enemies with spawn and then drive them by calling AI, tryChangeAction, isAlert or
// move themselves, so the time that passes is exactly what each call hands over.
class EnemyThinkingTest : public EnemyFixture {
 protected:
  // Gives the soldier kind three probe behaviours that count thoughts and starts. The tests below
  // index probe 0 and expect exactly three, so a change of this number breaks them.
  void SetUp() override {
    EnemyFixture::SetUp();
    enemy_testing::giveProbes(kSoldier, 3);
  }
  // A shape of the battle's terrain under (x, y), stood on by the enemy.
  void standOn(Enemy& enemy, float left, float width, bool edges) {
    RefPtr<CollisionShape> shape(CollisionShape::create(990, left, 0.0f, width, kGround, 0, 0));
    shape->setLeftEdge(edges ? 1 : 0);
    shape->setRightEdge(edges ? 1 : 0);
    // The shape joins the terrain and is also set by hand as the one under the enemy, so move can
    // be called at once without a frame of the battle first finding the ground.
    battle->getTerrain()->addShape(shape.get());
    enemy.setNowOnShape(shape.get());
    enemy.setCollidingTypeY(TerrainContact::kStanding);
  }
};

TEST_F(EnemyThinkingTest, AngerGrowsByNoticeAndHealthLostUpToItsCaps) {
  // The caps are given as a span because the calm growth may pass 30 by part of a step, while the
  // battling growth must end at exactly 100.
  struct Case {
    const char* what;
    bool battling;
    bool halfHealth;
    float firstSecond;  // anger after one second from 10
    float lowestCap;    // anger after a minute lies between these
    float highestCap;
  };
  // Anger starts at 10. Calm, one second gives 10 + 0.9 = 10.9, and sixty more would give 64.9
  // without a cap. Battling at half health, one second gives 14.125, and the same minute would go
  // far beyond 100.
  const Case cases[] = {
      {"calm at full health: 0.9 a second up to 30", false, false, 10.9f, 30.0f, 30.9f},
      {"battling at half health: 4.125 a second up to 100", true, true, 14.125f, 100.0f, 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RefPtr<Enemy> enemy = spawn(kSoldier, kBlind);
    ASSERT_TRUE(enemy);
    if (c.halfHealth)
      enemy->setHp(enemy->getMaxHp() / 2);
    if (c.battling)
      enemy->setBattling(true);
    enemy->AI(1.0f);
    EXPECT_NEAR(enemy->getAnger(), c.firstSecond, 1e-3);
    // A minute in steps of one second is long enough for both rates to reach their caps, so the
    // checks after it see the cap and not the rate.
    for (int second = 0; second < 60; ++second) enemy->AI(1.0f);
    EXPECT_GE(enemy->getAnger(), c.lowestCap);
    EXPECT_LE(enemy->getAnger(), c.highestCap);
  }
}

// AI gathers the time of its calls until the interval has passed. Each case stops just short of it
// and then steps just over it.
TEST_F(EnemyThinkingTest, ActivitySetsTheDecisionIntervalEvenWithAngerSpentBelowZero) {
  struct Case {
    const char* what;
    int activeDegree;
    float anger;
    float before;  // no thought after this long
    float after;   // a thought once this much more has passed
  };
  // With 0.01 s, 0.005 is too early and 0.005 + 0.006 = 0.011 is enough. With 5.01 s, 5.0 is too
  // early and 5.02 is enough. The last two cases share their times, so anger of -5 must give the
  // same interval as 0.
  const Case cases[] = {
      {"full activity thinks every 0.01 s", 100, 10.0f, 0.005f, 0.006f},
      {"no activity and no anger waits 5.01 s", 0, 0.0f, 5.0f, 0.02f},
      {"anger below 0 counts as none", 0, -5.0f, 5.0f, 0.02f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RefPtr<Enemy> enemy = spawn(kSoldier, kBlind);
    ASSERT_TRUE(enemy);
    enemy->setActiveDegree(c.activeDegree);
    enemy->setAnger(c.anger);
    // Without recovery the anger keeps the value of the case. Otherwise it would grow during the
    // five seconds waited and change the interval being measured.
    enemy->setAngerRecover(0.0f);
    ProbeAction* probe = probes(*enemy).at(0);
    enemy->AI(c.before);
    EXPECT_EQ(probe->thoughts, 0);
    enemy->AI(c.after);
    EXPECT_EQ(probe->thoughts, 1);
    // The probe receives the sum of both calls, 0.011 or 5.02, and not just the last step.
    EXPECT_NEAR(probe->lastThought, c.before + c.after, 1e-5) << "the behaviours think over "
                                                                 "the whole time gathered";
  }
}

// A behaviour needs a value above 0 to start, and a later one replaces the choice only with a
// strictly higher value.
TEST_F(EnemyThinkingTest, TheBehaviourThatWantsItMostStartsAndTiesKeepTheEarlier) {
  struct Case {
    const char* what;
    std::vector<int> values;
    std::vector<bool> statics;
    int started;  // -1: none
  };
  // With 5, 5, 0 the second does not beat the first. With 1, 9, 0 and the 9 static, the static one
  // is passed over and the 1 starts. The same 9 starts when its static behaviour stands first.
  // With 0, 0, -1 there is no candidate.
  const Case cases[] = {
      {"the highest", {1, 9, 3}, {false, false, false}, 1},
      {"a tie keeps the earlier", {5, 5, 0}, {false, false, false}, 0},
      {"a later static never wins", {1, 9, 0}, {false, true, false}, 0},
      {"a static first in the list can", {9, 1, 0}, {true, false, false}, 0},
      {"nothing wants to run", {0, 0, -1}, {false, false, false}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RefPtr<Enemy> enemy = spawn(kSoldier, kBlind);
    ASSERT_TRUE(enemy);
    const std::vector<ProbeAction*> found = probes(*enemy);
    // The loops below index the case's values and statics by probe, so the count must match before
    // they run.
    ASSERT_EQ(found.size(), 3u);
    for (std::size_t i = 0; i < found.size(); ++i) {
      found[i]->setActionValue(c.values[i]);
      found[i]->setIsStatic(c.statics[i]);
    }
    // The return value tells whether a behaviour was started, not merely whether one was
    // considered.
    EXPECT_EQ(enemy->tryChangeAction(), c.started >= 0);
    for (std::size_t i = 0; i < found.size(); ++i)
      EXPECT_EQ(found[i]->starts, static_cast<int>(i) == c.started ? 1 : 0) << i;
    EXPECT_EQ(enemy->getCurrentAction(), c.started >= 0 ? found[c.started] : nullptr);
    // The running behaviour is not started again.
    EXPECT_FALSE(enemy->tryChangeAction());
  }
}

TEST_F(EnemyThinkingTest, NoBehaviourStartsWhileItStaggersOrTheBattlePauses) {
  const RefPtr<Enemy> enemy = spawn(kSoldier, kBlind);
  ASSERT_TRUE(enemy);
  ProbeAction* probe = probes(*enemy).at(0);
  // The value stays at 5 for the whole test, so each refusal below comes from the stagger or the
  // pause and not from a lack of wish to run.
  probe->setActionValue(5);
  enemy->getArmature()->getAnimation()->play("unattack");
  EXPECT_FALSE(enemy->tryChangeAction());
  // Ends the stagger before the battle pauses, so that the next refusal has the pause as its one
  // cause.
  enemy->getArmature()->getAnimation()->play("wait");
  battle->setPause(true, false);
  EXPECT_FALSE(enemy->tryChangeAction());
  battle->setPause(false, false);
  EXPECT_TRUE(enemy->tryChangeAction());
  // Exactly one start shows that the two refused tries did not start the behaviour on the way.
  EXPECT_EQ(probe->starts, 1);
}

// isAlert is more than a query: the call that first sees the target also plays the surprise, sets
// the enemy battling and calls the hook. The order of the calls in this test therefore matters.
TEST_F(EnemyThinkingTest, ItNoticesATargetInSightWithASurpriseOnceAndLosesItAfterFiveSeconds) {
  const RefPtr<Enemy> enemy = spawn(kSoldier, kSeeing);
  ASSERT_TRUE(enemy);
  int intoBattle = 0;
  enemy->setonIntoBattle([&intoBattle](Enemy*) { ++intoBattle; });
  // The sign of the x scale is the facing: negative looks left, towards the character at 100, and
  // positive looks right, away from it.
  enemy->setScaleX(1.0f);  // facing away: the character is behind it
  EXPECT_FALSE(enemy->isAlert());
  EXPECT_FALSE(enemy->getBattling());

  enemy->setScaleX(-1.0f);
  EXPECT_TRUE(enemy->isAlert());
  EXPECT_TRUE(enemy->getSurprised());
  EXPECT_EQ(enemy->getArmature()->getAnimation()->getCurrentMovementID(), "jingya");
  EXPECT_EQ(enemy->getAnimationPriority(), 4);
  EXPECT_LT(enemy->getScaleX(), 0.0f) << "it turns to the character on its left";
  EXPECT_EQ(intoBattle, 1);

  // Battling, it stays alert out of sight; the surprise does not play again.
  enemy->setScaleX(1.0f);
  EXPECT_TRUE(enemy->isAlert());
  EXPECT_EQ(intoBattle, 1);
  // Lost time adds up over the calls. Exactly 5.0 still keeps the target, and the further 0.1
  // takes it past the limit.
  enemy->lostTarget(5.0f);
  EXPECT_TRUE(enemy->getBattling());
  enemy->lostTarget(0.1f);
  EXPECT_FALSE(enemy->getBattling());
  // The counter is cleared with the loss, so a later loss gets its full five seconds again.
  EXPECT_FLOAT_EQ(enemy->getLostTime(), 0.0f);
  enemy->setScaleX(-1.0f);
  EXPECT_TRUE(enemy->isAlert());
  EXPECT_EQ(intoBattle, 2) << "every new notice tells the hook";

  // A character using the big skill of type 1 is not noticed.
  role->setBigSkillType(1);
  // The enemy is battling and faces the character here, each of which was enough above, so the big
  // skill overrides both.
  EXPECT_FALSE(enemy->isAlert());
}

TEST_F(EnemyThinkingTest, OutOfTheViewItHidesAndNeitherGrowsAngryNorThinks) {
  const RefPtr<Enemy> enemy = spawn(kSoldier, 2000.0f);
  ASSERT_TRUE(enemy);
  // At full activity an enemy in view would think every 0.01 s, and its anger would reach 10.9 in
  // this second. No thought and an anger of 10 thus come from its place outside the view.
  enemy->setActiveDegree(100);
  enemy->AI(1.0f);
  EXPECT_FALSE(enemy->isVisible());
  EXPECT_FLOAT_EQ(enemy->getAnger(), 10.0f);
  EXPECT_EQ(probes(*enemy).at(0)->thoughts, 0);
}

// State 1 walks left and state 2 walks right. The guard needs a shape with edges and an enemy
// without a jump movement, and leaves a walk in the middle alone.
TEST_F(EnemyThinkingTest, AnEnemyThatCannotJumpTurnsBackAtItsShapesEdges) {
  struct Case {
    const char* what;
    float x;
    int state;
    bool edges;
    bool canJump;
    bool stays;
  };
  // The shape spans 200..500; the enemy walks 10 a frame.
  const Case cases[] = {
      {"at the left edge", 205.0f, 1, true, false, true},
      {"at the right edge", 480.0f, 2, true, false, true},
      {"on a shape without edges", 205.0f, 1, false, false, false},
      {"an enemy that jumps", 205.0f, 1, true, true, false},
      {"in the middle", 350.0f, 1, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RefPtr<Enemy> enemy = spawn(kSoldier, c.x);
    ASSERT_TRUE(enemy);
    // An empty jump movement name is what marks an enemy as unable to jump.
    if (!c.canJump)
      enemy->getEnemyInfo()->setJumpAnm("");
    standOn(*enemy, 200.0f, 300.0f, c.edges);
    enemy->setSpeedOffset(10.0f);
    enemy->setState(c.state);
    enemy->move(kFrame);
    EXPECT_EQ(enemy->getX() == c.x, c.stays) << enemy->getX();
  }
}

TEST_F(EnemyThinkingTest, ABossAtTheRightEdgeOfTheViewWalksBackButNotFurther) {
  const RefPtr<Enemy> boss = spawn(kBoss, 0.0f);
  ASSERT_TRUE(boss);
  // The limit depends on the boss's own width, so it is spawned at 0 first and moved once its size
  // is known.
  const float rightLimit = 800.0f - boss->getContentSize().width / 2.0f - 90.0f;
  boss->setX(rightLimit - 1.0f);
  // The shape is wide and has no edges, so the edge guard cannot be what stops the boss.
  standOn(*boss, 0.0f, 2000.0f, false);
  boss->setSpeedOffset(10.0f);
  boss->setState(2);
  boss->move(kFrame);
  // It stands 1 short of the limit and a step is 10, so the step is refused whole and not cut to
  // the limit.
  EXPECT_FLOAT_EQ(boss->getX(), rightLimit - 1.0f);
  boss->setState(1);
  boss->move(kFrame);
  EXPECT_LT(boss->getX(), rightLimit - 1.0f);
}

TEST_F(EnemyThinkingTest, AHardEnoughPushStaggersItAgainstThePush) {
  struct Case {
    const char* what;
    float force;
    float level;  // the soldier's rigidityRes of 10 times this against 48
    bool unpushable;
    bool staggers;
    float facing;
  };
  // Level 5 gives 10 * 5 = 50, above 48, and staggers; level 4 gives 40 and does not. A positive
  // force pushes right and turns the enemy left, to where the push came from.
  const Case cases[] = {
      {"a push of level 5 from the left", 8.0f, 5.0f, false, true, -1.0f},
      {"a push of level 5 from the right", -8.0f, 5.0f, false, true, 1.0f},
      {"a push of level 4", 8.0f, 4.0f, false, false, 1.0f},
      {"an enemy immune to pushes", 8.0f, 5.0f, true, false, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RefPtr<Enemy> enemy = spawn(kSoldier, kBlind);
    ASSERT_TRUE(enemy);
    // A known facing to start from: the first case must turn it, and the cases without a stagger
    // must leave it.
    enemy->setScaleX(1.0f);
    if (c.unpushable)
      enemy->getBuffHelper()->addBuff(17, 1);
    (void)enemy->repulsed(c.force, c.level);
    EXPECT_EQ(enemy->getArmature()->getAnimation()->getCurrentMovementID() == "unattack",
              c.staggers);
    EXPECT_EQ(enemy->getScaleX(), c.facing);
  }
}

TEST_F(EnemyThinkingTest, FrameEventsReachTheScriptsAndBadNamesDoNothing) {
  enemy_testing::listenTo(GameEventTypes::kEnemyFrameEvent);
  const RefPtr<Enemy> enemy = spawn(kSoldier, kBlind);
  ASSERT_TRUE(enemy);
  testing_support::LogCapture log;
  for (const char* name : {"onShake", "onShakeX", "onShake3", "loopStart", "playSound_",
                           "ArmatureBonePlay", "ArmatureBonePlay99"})
    enemy->onFrameEvent(nullptr, name, 0, 7);
  // The scripts hear seven events for seven names, so an event is passed on even when its name
  // leads to no action.
  EXPECT_EQ(EnemyEventProbe::count(GameEventTypes::kEnemyFrameEvent, enemy.get()), 7);
  // Only loopStart sets this, from the last argument of the call, the 7.
  EXPECT_FLOAT_EQ(enemy->getLoopStartFrame(), 7.0f);
  EXPECT_TRUE(log.contains("names no child armature")) << "a bone without a child armature";
}

}  // namespace
