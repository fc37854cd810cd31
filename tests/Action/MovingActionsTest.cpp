// The actions that move pieces of the level: a platform stepping back and forth with its shapes
// and its rider, and an engine move of a sprite toward a point from its origin, once, eased,
// shuttling or not at all; and what each does without a fitting target.
#include <gtest/gtest.h>

#include <string>

#include "Action/Conveyer.h"
#include "Action/ObstDestroy.h"
#include "Action/SpriteMove.h"
#include "ActionBattle.h"
#include "Model/Base/Condition.h"
#include "Service/Game/CollisionShape.h"
#include "Service/Game/TerrainContact.h"
#include "engine/actions/MoveTo.h"

namespace {

using action_testing::ActionBattle;

// Fires a movement trigger at an obstacle and compares where it ends up with where it began. The
// platform action moves one step per event, so its tests call step() as often as frames would, and
// distance is speed times the frame ratio times the number of steps. The sprite action starts an
// engine action once, so its tests fire it and then let time run. Both count from the obstacle's
// starting point, and the rows inserted by the helpers set direction, range and speed.
class MovingActionsTest : public ActionBattle {
 protected:
  // The lift (obstacle 3, a conveyor) at (x, y), under the level scripts' name when one is given.
  engine::RefPtr<ObstaclesBase> liftAt(float x, float y, const std::string& name = "") {
    engine::ValueMap properties;
    properties["x"] = engine::Value(x);
    properties["y"] = engine::Value(y);
    if (!name.empty())
      properties[ObstaclesBase::kScriptNameProperty] = engine::Value(name);
    // Null when the obstacle cannot be created; callers that go on to use the shapes check for it
    // first.
    engine::RefPtr<ObstaclesBase> lift(ObstaclesBase::createById(3, properties));
    if (!lift)
      return nullptr;
    mapLayer->addChild(lift.get());
    // In the layer for drawing and in the battle's list as a live obstacle, as a spawned one would
    // be.
    battle->getObstacles().pushBack(lift.get());
    return lift;
  }
  // Runs the trigger for the platform as an obstacle event with a frame-time ratio.
  static void step(Trigger& trigger, engine::Node* platform, float speedRatio) {
    GameEvent* event = GameEvent::create(trigger.getEventType(), platform);
    event->addData("speedRatio", Condition::createByValue(speedRatio));
    trigger.onEvent(event);
    event->giveBack();
  }
  // In these tests dir 2 leads right and -1 down. With loop 1 the platform turns at both ends;
  // with 0 it stops at the range.
  static void insertConveyer(int id, int dir, int range, int loop, int speed) {
    insertRow("ConveyerInfo", {"id", "dir", "range", "loop", "speed"},
              {number(id), number(dir), number(range), number(loop), number(speed)});
  }
  static void insertMove(int id, int speed, int loop, int rotation, int range, int moveType) {
    insertRow("SpriteMoveInfo", {"id", "speed", "loop", "rotation", "range", "moveType"},
              {number(id), number(speed), number(loop), number(rotation), number(range),
               number(moveType)});
  }
};

// At speed 2 the range of 100 takes 50 steps. Step 51 turns back to 98, step 100 reaches the
// origin and step 101 sets out again to 2.
TEST_F(MovingActionsTest, APlatformShuttlesBetweenItsOriginAndItsRangeOrStopsAtTheEnd) {
  insertConveyer(9301, 2, 100, 1, 2);
  insertConveyer(9302, 2, 100, 0, 2);
  struct Case {
    const char* what;
    int row;
    int steps;
    float offset;
  };
  const Case cases[] = {
      {"out to the range", 9301, 50, 100.0f},
      {"turned at the range", 9301, 51, 98.0f},
      {"back at the origin", 9301, 100, 0.0f},
      {"turned again at the origin", 9301, 101, 2.0f},
      {"a stopper reaches the range", 9302, 50, 100.0f},
      {"and stays there", 9302, 80, 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new lift and a new trigger per case, so neither position nor direction carries over.
    engine::RefPtr<ObstaclesBase> lift = liftAt(1500.0f, kGround);
    ASSERT_TRUE(lift);
    ASSERT_FALSE(lift->getCollisionShapes().empty());
    const float shapeX = lift->getCollisionShapes().front()->getX();
    engine::RefPtr<Trigger> conveyer = trigger(Conveyer::CLAZZ, c.row);
    for (int i = 0; i < c.steps; ++i) step(*conveyer, lift.get(), 1.0f);
    EXPECT_FLOAT_EQ(lift->getX(), 1500.0f + c.offset);
    EXPECT_FLOAT_EQ(lift->getPositionX(), 1500.0f + c.offset);
    EXPECT_FLOAT_EQ(lift->getY(), kGround);
    // The shape must move as far as the sprite, or the character would collide with the place the
    // platform has left.
    EXPECT_FLOAT_EQ(lift->getCollisionShapes().front()->getX(), shapeX + c.offset);
  }
}

TEST_F(MovingActionsTest, APlatformCarriesItsRiderUnlessTheRiderJumps) {
  insertConveyer(9303, -1, 120, 0, 1);
  for (bool jumping : {false, true}) {
    SCOPED_TRACE(jumping ? "jumping" : "standing");
    engine::RefPtr<ObstaclesBase> lift = liftAt(1500.0f, kGround + 200.0f);
    ASSERT_TRUE(lift);
    // Standing on one of the platform's shapes is what makes the character its rider. The
    // character is not placed on the lift, so the checks look at the change in its position alone.
    role->setNowOnShape(lift->getCollisionShapes().front());
    role->setCollidingTypeY(TerrainContact::kStanding);
    // Through its reflected flag, as a level script would see it.
    role->getCondition("jumping")->getValue<bool>() = jumping;
    const engine::Vec2 before(role->getX(), role->getY());
    // Down 1 a 60th of a second: a frame of 1/30 s steps 2.
    step(*trigger(Conveyer::CLAZZ, 9303), lift.get(), 2.0f);
    EXPECT_FLOAT_EQ(lift->getY(), kGround + 198.0f);
    EXPECT_FLOAT_EQ(role->getY(), jumping ? before.y : before.y - 2.0f);
    EXPECT_FLOAT_EQ(role->getX(), before.x);
    role->getCondition("jumping")->getValue<bool>() = false;
    // Lets go of this round's shape, so the next round starts without a platform underfoot.
    role->setNowOnShape(nullptr);
  }
}

// This event carries no ratio, so 1 is assumed and speed 3 moves the platform by 3.
TEST_F(MovingActionsTest, APlatformEventWithoutFrameTimeStepsASixtiethOfASecond) {
  insertConveyer(9304, 2, 100, 1, 3);
  engine::RefPtr<ObstaclesBase> lift = liftAt(1500.0f, kGround);
  fire(*trigger(Conveyer::CLAZZ, 9304), lift.get());
  EXPECT_FLOAT_EQ(lift->getX(), 1503.0f);
}

// A sender that is no obstacle, and no sender at all, must both be passed over.
TEST_F(MovingActionsTest, AConveyerWithoutAnObstacleMovesNothing) {
  insertConveyer(9305, 2, 100, 1, 2);
  engine::RefPtr<Enemy> enemy = enemyAt(1001, 900.0f, kGround, 1.0f);
  ASSERT_TRUE(enemy);
  step(*trigger(Conveyer::CLAZZ, 9305), enemy.get(), 1.0f);
  step(*trigger(Conveyer::CLAZZ, 9305), nullptr, 1.0f);
  EXPECT_FLOAT_EQ(enemy->getX(), 900.0f);
  Enemy::destroy(enemy.get());
}

// Angles run counterclockwise from the right: 0 right, 90 up, 180 left. Speed is the distance per
// 60th of a second, so 50 at speed 1 takes about 0.83 s, 60 at speed 2 takes 0.5 s, and a leg of
// the shuttle at speed 1 takes 1 s.
TEST_F(MovingActionsTest, ASpriteMovesFromItsOriginAsTheRowSays) {
  insertMove(9401, 1, 0, 90, 50, 0);   // up 50, once
  insertMove(9402, 2, 0, 0, 60, 11);   // right 60, elastic
  insertMove(9403, 1, 1, 180, 60, 0);  // left 60, then back and forth
  insertMove(9404, 1, 0, 0, 60, 5);    // another kind: no move
  insertMove(9405, 0, 0, 0, 60, 0);    // no speed
  insertMove(9406, 1, 1, 0, 0, 0);     // no range
  struct Case {
    const char* what;
    int row;
    float seconds;
    engine::Vec2 offset;
  };
  const Case cases[] = {
      {"90 degrees, 50 up", 9401, 1.1f, {0.0f, 50.0f}},
      {"elastic, at its point once over", 9402, 1.1f, {60.0f, 0.0f}},
      {"shuttling: back at the origin after the first two legs", 9403, 2.0f, {0.0f, 0.0f}},
      {"shuttling: out again after the third", 9403, 3.0f, {-60.0f, 0.0f}},
      {"move type 5 only stops", 9404, 1.1f, {0.0f, 0.0f}},
      {"speed 0 starts no move", 9405, 1.1f, {0.0f, 0.0f}},
      {"range 0 starts no move", 9406, 1.1f, {0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::RefPtr<ObstaclesBase> crate = crateAt(700.0f, kGround);
    // The move is counted from the origin, so it is set to the place where the crate stands.
    crate->setOrigin(engine::Vec2(700.0f, kGround));
    // A move of its own runs first: the action stops it.
    crate->runAction(engine::MoveTo::create(10.0f, engine::Vec2(700.0f, 400.0f)));
    fire(*trigger(SpriteMove::CLAZZ, c.row), crate.get());
    run(c.seconds);
    // Within a frame's move of the point.
    EXPECT_NEAR(crate->getPositionX(), 700.0f + c.offset.x, 1.1f);
    EXPECT_NEAR(crate->getPositionY(), kGround + c.offset.y, 1.1f);
    // A shuttling crate would otherwise keep moving while the later cases run.
    crate->stopAllActions();
  }
}

TEST_F(MovingActionsTest, AnElasticMoveOvershootsItsPointOnTheWay) {
  insertMove(9407, 1, 0, 0, 60, 11);  // 1 s to the right
  engine::RefPtr<ObstaclesBase> crate = crateAt(700.0f, kGround);
  crate->setOrigin(engine::Vec2(700.0f, kGround));
  fire(*trigger(SpriteMove::CLAZZ, 9407), crate.get());
  run(0.15f);
  // A steady move would be at 709 after 0.15 s; the elastic one is already past its goal of 760
  // and has to swing back.
  EXPECT_GT(crate->getPositionX(), 760.0f);
}

TEST_F(MovingActionsTest, ANamedSpriteIsMovedWithItsOwnPropertiesAndNotOnceItLeft) {
  insertMove(9408, 1, 0, 90, 50, 0);
  engine::RefPtr<ObstaclesBase> lift = liftAt(1500.0f, kGround, "moving_lift");
  engine::RefPtr<ObstaclesBase> switchBox = crateAt(700.0f, kGround);
  engine::RefPtr<Trigger> move = trigger(SpriteMove::CLAZZ, 9408);
  // The name is read when the trigger fires, so the same trigger can be pointed at another sprite
  // further down.
  move->getTriggerInfo()->setExecTarget("moving_lift");
  fire(*move, switchBox.get());
  run(1.0f);
  EXPECT_NEAR(lift->getPositionY(), kGround + 50.0f, 0.5f);
  // The sender stays put: a named target takes its place.
  EXPECT_FLOAT_EQ(switchBox->getPositionY(), kGround);

  engine::RefPtr<ObstaclesBase> gone = liftAt(1800.0f, kGround, "gone_lift");
  // Takes the lift out of the battle, while the reference held here keeps the sprite for the
  // position check below.
  fire(*trigger(ObstDestroy::CLAZZ, ObstaclesBase::kDestroyFromBattle), gone.get());
  move->getTriggerInfo()->setExecTarget("gone_lift");
  fire(*move, switchBox.get());
  run(1.0f);
  EXPECT_FLOAT_EQ(gone->getPositionY(), kGround);
  // A name that nothing answers to does not fall back to the sender.
  EXPECT_FLOAT_EQ(switchBox->getPositionY(), kGround);
  battle->getRemoveArray().clear();
}

}  // namespace
