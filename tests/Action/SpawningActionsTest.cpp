// The actions that put things into the battle and take them out: reinforcements beside the
// target, a new obstacle, the target's shapes as ground, the removal of an obstacle with its
// names, debris bursting out of it, props dropped, and what each does without a fitting target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Action/AddCollisionShape.h"
#include "Action/AddEnemy.h"
#include "Action/AddObstacles.h"
#include "Action/DropProp.h"
#include "Action/ObstDestroy.h"
#include "Action/ObstUnderAttack_break.h"
#include "ActionBattle.h"
#include "GameUI/Sprite/Element/ElementMoveSprite.h"
#include "GameUI/Sprite/Prop/Prop.h"
#include "Service/Game/Terrain.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "support/TestEnvironment.h"

namespace {

using action_testing::ActionBattle;

// Fires spawning and removing actions and compares what the battle holds before and after:
// enemies, obstacles, terrain shapes, debris and props. These containers live as long as the
// battle, so tests that loop either measure against a count taken at the start of the round, clear
// up after it, or let the total grow on purpose. Names are checked through TriggerService, which
// keeps its own record of named objects apart from the battle's lists.
class SpawningActionsTest : public ActionBattle {
 protected:
  // An `AddEnemyInfo` row of enemy 1001 at (100, 0) from the target.
  static void insertWave(int id, int count, int hp) {
    insertRow("AddEnemyInfo", {"id", "enemyId", "x", "y", "count", "hp"},
              {number(id), number(1001), number(100), number(0), number(count), number(hp)});
  }
};

TEST_F(SpawningActionsTest, AWaveStandsInALineFromTheOffsetMirroredWithTheTargetsFacing) {
  // A health of 0 in the row keeps the enemy kind's own; the 300 of row 9204 replaces it.
  insertWave(9201, 1, 0);
  insertWave(9202, 3, 0);
  insertWave(9203, 0, 0);
  insertWave(9204, 1, 300);
  // A plain enemy of the same kind supplies the reference health and the width by which a wave is
  // spaced.
  engine::RefPtr<Enemy> bare = enemyAt(1001, 900.0f, kGround, 1.0f);
  ASSERT_TRUE(bare);
  const int kindHp = bare->getMaxHp();
  // The spacing uses the width cut to a whole number, so a width of 60.7 would count as 60. Facing
  // left, three enemies would then stand at 400, 340 and 280, each further from the target.
  const float width = static_cast<float>(static_cast<int>(bare->getContentSize().width));
  struct Case {
    const char* what;
    int row;
    float facing;
    std::vector<float> xs;
    bool kindsHealth;
  };
  const Case cases[] = {
      {"facing left at 500: 100 to the left", 9201, -1.0f, {400.0f}, true},
      {"facing right at 500: 100 to the right", 9201, 1.0f, {600.0f}, true},
      {"three evenly spaced", 9202, -1.0f, {400.0f, 400.0f - width, 400.0f - 2 * width}, true},
      {"count 0: none", 9203, -1.0f, {}, true},
      {"the row's health replaces the kind's", 9204, -1.0f, {400.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::RefPtr<ObstaclesBase> target = crateAt(500.0f, kGround);
    target->setScaleX(c.facing);
    // New enemies are those not in this list, which leaves out `bare` and anything else already on
    // the map.
    const std::vector<Enemy*> before = enemiesOnMap();
    fire(*trigger(AddEnemy::CLAZZ, c.row), target.get());
    std::vector<Enemy*> spawned;
    for (Enemy* enemy : enemiesOnMap())
      if (std::find(before.begin(), before.end(), enemy) == before.end())
        spawned.push_back(enemy);
    // Must stop the test on a mismatch, because the loop below indexes c.xs by the position in
    // `spawned`. It also relies on the enemies being listed in the order they were made.
    ASSERT_EQ(spawned.size(), c.xs.size());
    for (std::size_t i = 0; i < spawned.size(); ++i) {
      EXPECT_FLOAT_EQ(spawned[i]->getX(), c.xs[i]) << i;
      EXPECT_FLOAT_EQ(spawned[i]->getY(), kGround) << i;
      // Compares two truth values: the health must equal the kind's exactly when the case says so.
      // Row 9204 is a real check only while the kind's health is not 300.
      EXPECT_EQ(spawned[i]->getMaxHp() == kindHp, c.kindsHealth) << i;
    }
    for (Enemy* enemy : spawned) Enemy::destroy(enemy);
  }
}

TEST_F(SpawningActionsTest, ANewObstacleStandsAtTheRowsPointOrAtTheTarget) {
  struct Case {
    const char* what;
    int row;
    bool withTarget;
    engine::Vec2 at;
  };
  // Row 1: (-1, -1), the target's; row 2: (640.5, 120.25).
  engine::RefPtr<ObstaclesBase> target = crateAt(300.0f, 80.0f);
  // At the target means the middle of its box across but its own y upwards, so the expected x is
  // not the 300 it was placed with.
  const float targetMiddle = target->getBoundingBox().getMidX();
  const Case cases[] = {
      {"at the target", 1, true, {targetMiddle, 80.0f}},
      {"without a target: -1 as it is", 1, false, {-1.0f, -1.0f}},
      {"at the row's point", 2, true, {640.5f, 120.25f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = battle->getObstacles().size();
    // The -1 values are replaced from the target. With none to ask, they are used as plain
    // coordinates and the obstacle still appears.
    fire(*trigger(AddObstacles::CLAZZ, c.row), c.withTarget ? target.get() : nullptr);
    ASSERT_EQ(battle->getObstacles().size(), before + 1);
    auto* made = dynamic_cast<ObstaclesBase*>(battle->getObstacles().back());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getParent(), mapLayer);
    EXPECT_FLOAT_EQ(made->getX(), c.at.x);
    EXPECT_FLOAT_EQ(made->getY(), c.at.y);
    // The obstacle's own x and y and the node's position are read separately, and all of them must
    // agree on the same point.
    EXPECT_EQ(made->getPosition(), c.at);
  }
}

TEST_F(SpawningActionsTest, TheTargetsShapesBecomeGroundOfTheBattle) {
  engine::RefPtr<ObstaclesBase> crate = crateAt(700.0f, kGround);
  const std::size_t before = battle->getTerrain()->getShapes().size();
  fire(*trigger(AddCollisionShape::CLAZZ, 0), crate.get());
  const auto& shapes = crate->getCollisionShapes();
  // With no shapes the count below would match without anything having been added, so an empty
  // list ends the test here.
  ASSERT_FALSE(shapes.empty());
  EXPECT_EQ(battle->getTerrain()->getShapes().size(), before + shapes.size());
}

TEST_F(SpawningActionsTest, EveryWayOfDestroyingAnObstacleTakesItsNameAway) {
  // The flags are bits: none, each of the three alone, and 7 for all together. The name goes even
  // with 0.
  for (int flags : {0, 1, 2, 4, 7}) {
    SCOPED_TRACE(flags);
    engine::RefPtr<ObstaclesBase> crate = crateAt(700.0f, kGround, "crate_a");
    ASSERT_EQ(TriggerService::getInstance()->getObjByName("crate_a"), crate.get());
    fire(*trigger(ObstDestroy::CLAZZ, flags), crate.get());
    EXPECT_EQ(TriggerService::getInstance()->getObjByName("crate_a"), nullptr);
    // Leaving the scene depends on one bit: the crate loses its parent with kDestroyFromScene set
    // and keeps it otherwise.
    EXPECT_EQ(crate->getParent() == nullptr, (flags & ObstaclesBase::kDestroyFromScene) != 0);
    battle->getRemoveArray().clear();
  }
}

TEST_F(SpawningActionsTest, AnObstacleLeavingWithItsSectionTakesItsNameAlong) {
  {
    // The inner block drops the test's reference before the battle is destroyed, so the test
    // itself does not keep the crate alive.
    engine::RefPtr<ObstaclesBase> crate = crateAt(700.0f, kGround, "crate_b");
    ASSERT_EQ(TriggerService::getInstance()->getObjByName("crate_b"), crate.get());
  }
  battle->destroy(false);
  frame();
  EXPECT_EQ(TriggerService::getInstance()->getObjByName("crate_b"), nullptr);
}

TEST_F(SpawningActionsTest, ABreakingObstacleThrowsItsDebrisPlayingTheMovementsInTurn) {
  insertRow("DebrisInfo", {"id", "resName", "count", "maxIndex"},
            {number(9301), SqlValue(std::string("debris_crate")), number(5), number(2)});
  engine::RefPtr<ObstaclesBase> crate = crateAt(700.0f, kGround);
  // Emptied first so that the list read below holds just the pieces of this break.
  battle->getElementMoveSprites().clear();
  fire(*trigger(ObstUnderAttack_break::CLAZZ, 9301), crate.get());
  std::vector<std::string> movements;
  for (engine::Node* node : battle->getElementMoveSprites()) {
    auto* piece = dynamic_cast<ElementMoveSprite*>(node);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getClassName(), "ElementBodySprite_debris_crate");
    movements.push_back(piece->getDisplay()->getAnimation()->getCurrentMovementID());
  }
  // Five pieces share two movements: piece i plays wait_(i % 2 + 1), counting from 0, so the
  // fifth, i = 4, is back at wait_1.
  EXPECT_EQ(movements,
            (std::vector<std::string>{"wait_1", "wait_2", "wait_1", "wait_2", "wait_1"}));
}

TEST_F(SpawningActionsTest, TheBreakPreloadsTheDebrisOfItsRowOrOfTheMapObjectsOverride) {
  // Debris no other test here throws: row 2's barrel and the body debris of enemy kind 2002.
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  engine::RefPtr<Trigger> breaks = trigger(ObstUnderAttack_break::CLAZZ, 2);
  // Armature data stays in a shared manager across tests. If anything had loaded these two
  // earlier, the checks below would prove nothing, so the test stops.
  ASSERT_FALSE(armatures->hasArmatureData("debris_barrel"));
  ASSERT_FALSE(armatures->hasArmatureData("enemy_2002_1"));
  // The override comes first on purpose: the barrel must still be absent after it, which could not
  // be seen once the plain call for row 2 has loaded it.
  breaks->getAction()->loadTex(2, {{"DebrisInfo.resName", engine::Value("enemy_2002_1")}});
  EXPECT_TRUE(armatures->hasArmatureData("enemy_2002_1"));
  EXPECT_FALSE(armatures->hasArmatureData("debris_barrel"));
  breaks->getAction()->loadTex(2);
  EXPECT_TRUE(armatures->hasArmatureData("debris_barrel"));
}

TEST_F(SpawningActionsTest, ADropOfTwoToTwoPropsAlwaysDropsTwo) {
  insertRow("DropPropInfo", {"id", "dropType", "minSize", "maxSize"},
            {number(9401), number(2), number(2), number(2)});
  engine::RefPtr<ObstaclesBase> crate = crateAt(700.0f, kGround);
  engine::RefPtr<Trigger> drops = trigger(DropProp::CLAZZ, 9401);
  // With equal minimum and maximum a random size has no room to vary; five runs make it unlikely
  // that a wrong range passes by luck. Props are not cleared between runs, so the total goes 2, 4,
  // 6, 8, 10.
  for (int run = 1; run <= 5; ++run) {
    fire(*drops, crate.get());
    EXPECT_EQ(static_cast<int>(battle->getProps().size()), 2 * run);
  }
}

TEST_F(SpawningActionsTest, AnActionWithoutAFittingTargetDoesNothingAndSaysSoOnce) {
  // Serves as the unfitting target for ObstDestroy, which handles obstacles, and has to be on the
  // map layer still after every case.
  engine::RefPtr<Enemy> enemy = enemyAt(1001, 900.0f, kGround, 1.0f);
  ASSERT_TRUE(enemy);
  struct Case {
    const char* action;
    int actionId;
    engine::Node* target;
    const char* said;
  };
  const Case cases[] = {
      {AddEnemy::CLAZZ, 1, nullptr, "no target"},
      {AddCollisionShape::CLAZZ, 0, nullptr, "no target"},
      {ObstDestroy::CLAZZ, 7, nullptr, "no target"},
      {ObstDestroy::CLAZZ, 7, enemy.get(), "a target of another kind"},
      {ObstUnderAttack_break::CLAZZ, 1, nullptr, "no target"},
      {DropProp::CLAZZ, 2, nullptr, "no target"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    // Counted before the action fires, so the checks at the end of the round show that a refused
    // action added and removed nothing.
    const std::size_t enemies = enemiesOnMap().size();
    const std::size_t props = battle->getProps().size();
    const std::size_t debris = battle->getElementMoveSprites().size();
    testing_support::LogCapture log;
    fire(*trigger(c.action, c.actionId), c.target);
    int said = 0;
    for (const std::string& line : log.lines())
      said += line.find(c.action) != std::string::npos && line.find(c.said) != std::string::npos;
    EXPECT_EQ(said, 1);
    EXPECT_EQ(enemiesOnMap().size(), enemies);
    EXPECT_EQ(battle->getProps().size(), props);
    EXPECT_EQ(battle->getElementMoveSprites().size(), debris);
    EXPECT_EQ(enemy->getParent(), mapLayer);
  }
}

}  // namespace
