// What an enemy's armature and its jumps tell it: the boss loop ("loopStart", "loopEnd"), the
// children a "dropChild" spreads around it, the first and second jump and the jump's end, the
// landing of an entry drop (game event 304), and the calls that reach a static behaviour that
// is not the running one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "EnemyFixture.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/TerrainContact.h"
#include "Service/Trigger/GameEventType.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"

namespace {

using enemy_testing::EnemyFixture;
using engine::RefPtr;

// Calls an enemy's callbacks directly, without waiting for its animation or a real fall to trigger
// them, then reads the outcome from the current movement, the battle's queue of new enemies, the
// recorded game events or probe behaviours. Tests that count events subscribe with listenTo first.
// Where the number of living bosses matters, the battle runs briefly so that queued enemies become
// live ones.
constexpr int kSoldier = 1001;  // jumps "jump", then "jump2"; waits in "wait"
constexpr int kBoss = 1501;
constexpr int kChildKind = 140;

class EnemyArmatureEventsTest : public EnemyFixture {
 protected:
  // Priority 0 lets the movements a test asks for replace whatever creation left playing. The
  // result is null if the spawn failed, so callers assert it.
  RefPtr<Enemy> make(int kind, float x = 600.0f) {
    RefPtr<Enemy> enemy = spawn(kind, x);
    if (enemy)
      enemy->setAnimationPriority(0);
    return enemy;
  }
  static std::string movementOf(const Enemy& enemy) {
    return enemy.getArmature()->getAnimation()->getCurrentMovementID();
  }
  // The kind "dropChild" spawns, as a copy of the soldier's row without behaviours.
  static void addChildKind() {
    DataBaseService* db = DataBaseService::getInstance();
    // The temporary table may remain from an earlier call on the same connection, and creating it
    // again would then fail. Changing the id in this copy leaves the soldier's own row untouched.
    ASSERT_TRUE(db->execSql("DROP TABLE IF EXISTS temp.child", {}, true, false));
    ASSERT_TRUE(db->execSql("CREATE TEMP TABLE child AS SELECT * FROM EnemyInfo WHERE id = ?1",
                            {SqlValue(std::int64_t{kSoldier})}, true, false));
    ASSERT_TRUE(
        db->execSql("UPDATE child SET id = ?1", {SqlValue(std::int64_t{kChildKind})}, true, false));
    ASSERT_TRUE(
        db->execSql("INSERT OR REPLACE INTO EnemyInfo SELECT * FROM child", {}, true, false));
  }
};

TEST_F(EnemyArmatureEventsTest, LoopEndGoesBackToTheLoopsStartAndEndsTheLastBossOnce) {
  enemy_testing::listenTo(GameEventTypes::kBossDeathOver);
  struct Case {
    const char* what;
    int kind;
    bool secondBoss;
    int ends;  // events 305 after two loops
  };
  const Case cases[] = {
      {"a soldier", kSoldier, false, 0},
      {"the only boss", kBoss, false, 1},
      {"a boss beside another", kBoss, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The probe's record adds up over the cases, so each one starts from an empty list.
    EnemyEventProbe::heard().clear();
    const RefPtr<Enemy> enemy = make(c.kind, 300.0f);
    const RefPtr<Enemy> other = c.secondBoss ? make(kBoss, 500.0f) : RefPtr<Enemy>();
    ASSERT_TRUE(enemy);
    run(0.02f);  // both join the live list
    engine::ArmatureAnimation* animation = enemy->getArmature()->getAnimation();
    animation->play("wait");
    enemy->onFrameEvent(nullptr, "loopStart", 0, 5);
    // Moves away from frame 5, so that finding the animation there after "loopEnd" proves a jump
    // back to the frame "loopStart" gave.
    animation->gotoAndPlay(30);
    enemy->onFrameEvent(nullptr, "loopEnd", 0, 30);
    EXPECT_EQ(animation->getCurrentFrameIndex(), 5);
    // A second loop end must not report the boss's end again: the only boss still counts one
    // event.
    enemy->onFrameEvent(nullptr, "loopEnd", 0, 30);
    EXPECT_EQ(EnemyEventProbe::count(GameEventTypes::kBossDeathOver), c.ends);
    // A boss is marked as ended even while another lives; only the event depends on being the last
    // one.
    EXPECT_EQ(enemy->getBossEnded(), c.kind == kBoss);
    // Both enemies leave before the next case, whose result depends on which bosses are present.
    Enemy::destroy(enemy.get());
    if (other)
      Enemy::destroy(other.get());
  }
}

TEST_F(EnemyArmatureEventsTest, DropChildSpreadsTwoOrThreeChildrenOnAHalfEllipse) {
  addChildKind();
  const RefPtr<Enemy> parent = make(kSoldier, 400.0f);
  ASSERT_TRUE(parent);
  const float middle = parent->getX() + parent->getContentSize().width / 2.0f;
  const float feet = parent->getY();
  // The number of children varies between two and three, so several rounds are tried and the
  // expected places follow the count found.
  for (int round = 0; round < 4; ++round) {
    // Drops the children of the round before, and in the first round the parent, which creation
    // queued as well.
    battle->getAddEnemys().clear();
    parent->onFrameEvent(nullptr, "dropChild", 0, 0);
    const std::ptrdiff_t count = battle->getAddEnemys().size();
    ASSERT_TRUE(count == 2 || count == 3) << count;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
      const auto* child = dynamic_cast<Enemy*>(battle->getAddEnemys().at(i));
      ASSERT_NE(child, nullptr);
      EXPECT_EQ(child->getEnemyId(), kChildKind);
      // The half turn is divided by the count, so no child reaches 180 degrees. Two children stand
      // at 0 and 90 degrees, offset by (60, 0) and (0, 30); three stand at 0, 60 and 120 degrees,
      // offset by about (60, 0), (30, 26) and (-30, 26).
      const float turn =
          static_cast<float>(M_PI) * static_cast<float>(i) / static_cast<float>(count);
      EXPECT_NEAR(child->getBirthPoint().x, middle + 60.0f * std::cos(turn), 0.01f) << i;
      EXPECT_NEAR(child->getBirthPoint().y, feet + 30.0f * std::sin(turn), 0.01f) << i;
    }
  }
}

TEST_F(EnemyArmatureEventsTest, AJumpPlaysItsMovementASecondOneTheOtherAndTheEndWaits) {
  const RefPtr<Enemy> enemy = make(kSoldier);
  ASSERT_TRUE(enemy);
  enemy->jump();
  EXPECT_TRUE(enemy->getJumping());
  EXPECT_EQ(movementOf(*enemy), "jump");
  EXPECT_GT(enemy->getAy(), 0.0f);
  // No landing happened in between, so the enemy is still jumping and this call takes the second
  // movement.
  enemy->jump();
  EXPECT_EQ(movementOf(*enemy), "jump2") << "in the air";
  // Reports the movement's end by hand; the enemy is still in the air, so it returns to "jump" and
  // not to "wait".
  enemy->animationEvent(enemy->getArmature(), engine::MovementEventType::COMPLETE, "jump2");
  EXPECT_EQ(movementOf(*enemy), "jump") << "the second jump's end";
  enemy->jumpEnd();
  EXPECT_EQ(movementOf(*enemy), "wait");

  // A death playing refuses the jump's movement; the jump itself still goes up.
  const RefPtr<Enemy> dying = make(kSoldier, 700.0f);
  ASSERT_TRUE(dying);
  // Imitates a dying enemy without killing it: 5 is the priority a killed enemy has. Playing on
  // the animation itself bypasses the enemy's own priority check.
  dying->setAnimationPriority(5);
  dying->getArmature()->getAnimation()->play("dead_gun");
  dying->jump();
  EXPECT_EQ(movementOf(*dying), "dead_gun");
}

TEST_F(EnemyArmatureEventsTest, AnEntryDropFallsFasterAndItsLandingIsToldOnce) {
  enemy_testing::listenTo(GameEventTypes::kEnemyLanded);
  const RefPtr<Enemy> enemy = make(kSoldier);
  ASSERT_TRUE(enemy);
  // Both falls start at the same height, at rest and in free air, so the ordinary gravity of the
  // frame is equal in both and drops out of the difference.
  enemy->setY(300.0f);
  enemy->setAy(0.0f);
  enemy->setCollidingTypeY(TerrainContact::kFree);
  enemy->setLanding(true);
  enemy->move(1.0f / 60.0f);
  const float pulled = enemy->getAy();
  enemy->setLanding(false);
  enemy->setY(300.0f);
  // The first fall left a downward speed that would otherwise be carried into the second
  // measurement.
  enemy->setAy(0.0f);
  enemy->setCollidingTypeY(TerrainContact::kFree);
  enemy->move(1.0f / 60.0f);
  EXPECT_NEAR(pulled - enemy->getAy(), -1.5f, 0.001f) << "the landing pull of a frame";

  // Starts the drop anew for the landing part; being in free air alone must not report anything.
  enemy->setLanding(true);
  enemy->setCollidingTypeY(TerrainContact::kFree);
  EXPECT_EQ(EnemyEventProbe::count(GameEventTypes::kEnemyLanded, enemy.get()), 0);
  enemy->setCollidingTypeY(TerrainContact::kStanding);
  EXPECT_FALSE(enemy->getLanding());
  // The first contact cleared the landing flag, so a repeated standing contact finds no drop to
  // finish and sends no second event.
  enemy->setCollidingTypeY(TerrainContact::kStanding);
  EXPECT_EQ(EnemyEventProbe::count(GameEventTypes::kEnemyLanded, enemy.get()), 1);
  EXPECT_EQ(EnemyEventProbe::count(GameEventTypes::kEnemyLanded), 1);
}

TEST_F(EnemyArmatureEventsTest, AStaticBehaviourHearsEveryCallTheRunningOneDoes) {
  // The probes must be given to the kind before the enemy is made, since it gets its behaviours at
  // creation.
  enemy_testing::giveProbes(kSoldier, 3);
  const RefPtr<Enemy> enemy = make(kSoldier);
  ASSERT_TRUE(enemy);
  const std::vector<ProbeAction*> all = probes(*enemy);
  ASSERT_EQ(all.size(), 3u);
  ProbeAction* plain = all[0];
  ProbeAction* running = all[1];
  ProbeAction* still = all[2];
  still->setIsStatic(true);
  // The higher action value makes this probe the one tryChangeAction picks; the other two keep
  // theirs.
  running->setActionValue(50);
  ASSERT_TRUE(enemy->tryChangeAction());
  ASSERT_EQ(enemy->getCurrentAction(), running);
  // Choosing and starting a behaviour may already have moved a probe or played an animation, so
  // those records are cleared before the calls under test.
  for (ProbeAction* probe : all) {
    probe->moves = 0;
    probe->lastAnimation.clear();
  }

  enemy->move(1.0f / 60.0f);
  enemy->onFrameEvent(nullptr, "showElement", 0, 1);
  enemy->animationEvent(enemy->getArmature(), engine::MovementEventType::START, "walk");
  // The assertion matters: a refused animation would not be passed on to the behaviours.
  ASSERT_TRUE(enemy->playAnimation("walk", 0, 4));
  for (ProbeAction* probe : {running, still}) {
    EXPECT_EQ(probe->moves, 1);
    EXPECT_EQ(probe->frameEvents, 1);
    EXPECT_EQ(probe->movementEvents, 1);
    EXPECT_EQ(probe->lastAnimation, "walk");
  }
  // The plain probe is neither running nor static. Its untouched counts show that calls are not
  // simply handed to every behaviour the enemy has.
  EXPECT_EQ(plain->moves, 0);
  EXPECT_EQ(plain->frameEvents, 0);
  EXPECT_EQ(plain->movementEvents, 0);
  EXPECT_EQ(plain->lastAnimation, "");
}

}  // namespace
