// The follow decorator (row 1: every 500 ms, offset (-60, 80), 40 up, 30 down, "fly") with the
// character (30 x 60) at (100, 63) facing right: the plain target is (55, 173); an enemy ahead
// pulls it up or down, and without one attacks are banned from the next decision.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameUI/Sprite/Wingman/WingmanBattle.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanMove.h"

namespace {

const engine::Vec2 kPlainTarget(55.0f, 173.0f);

class WingmanMoveTest : public wingman_test::WingmanBattleTest {
 protected:
  // The follow decorator of that row around a plain wingman standing at the plain target.
  engine::RefPtr<WingmanMove> follower(int rowId = 1) {
    base = plainWingman();
    if (!base)
      return nullptr;
    base->setPosition(kPlainTarget);
    return wrap<WingmanMove>(base.get(), rowId);
  }
  // Frames of the decorator until it has decided anew (at least one frame).
  static void untilDecision(WingmanMove& move) {
    do {
      move.move(wingman_test::kFrame);
    } while (move.getMoveTimer() != 0);
  }
  void addMoveRow(int id, int interval) {
    runConfig(
        "INSERT INTO WingmanMoveInfo (id, followInterval, offsetX, offsetY, \"maxFloat \", "
        "maxSink, animationName) VALUES (" +
        std::to_string(id) + ", " + std::to_string(interval) + ", -60, 80, 40, 30, 'fly')");
  }

  engine::RefPtr<WingmanBase> base;
};

TEST_F(WingmanMoveTest, WithoutAnEnemyNearItKeepsThePlainOffsetAndBansAttacksNext) {
  engine::RefPtr<WingmanMove> move = follower();
  ASSERT_TRUE(move);
  EXPECT_EQ(base->getPosition(), kPlainTarget);
  EXPECT_TRUE(move->getNoEnemyAhead());
  EXPECT_FALSE(base->getBanAttack());
  untilDecision(*move);
  EXPECT_TRUE(base->getBanAttack());
  EXPECT_EQ(playing(*base), "battle_wait");
}

TEST_F(WingmanMoveTest, TheEnemyAheadOfLowestScorePullsTheTarget) {
  struct Enemy {
    float dx;  // from the wingman's centre
    float dy;  // from the plain target
  };
  struct Case {
    const char* what;
    std::vector<Enemy> enemies;
    bool found;
    float shift;
  };
  const Case cases[] = {
      {"ahead at the same height", {{250, 0}}, true, 0},
      {"a little above", {{250, 20}}, true, 20},
      {"above the reach", {{250, 60}}, true, 40},
      {"a little below", {{250, -20}}, true, -20},
      {"below the reach", {{250, -50}}, true, -30},
      {"behind", {{-40, 0}}, false, 0},
      {"nearer across beats level", {{250, 0}, {200, 20}}, true, 20},
      {"level beats farther off the line", {{250, 0}, {240, 30}}, true, 0},
      {"beyond the reach scores by a thousand", {{450, 0}, {100, 60}}, true, 0},
      {"the later of equal scores", {{250, 10}, {250, -10}}, true, -10},
  };
  for (const Case& c : cases) {
    std::vector<engine::RefPtr<::Enemy>> enemies;
    for (const Enemy& e : c.enemies)
      enemies.push_back(enemyCentredAt(kPlainTarget.x + e.dx, kPlainTarget.y + e.dy));
    engine::RefPtr<WingmanMove> move = follower();
    ASSERT_TRUE(move) << c.what;
    EXPECT_EQ(move->getNoEnemyAhead(), !c.found) << c.what;
    EXPECT_FLOAT_EQ(base->getPosition().y, kPlainTarget.y + c.shift) << c.what;
    game()->getEnemys().clear();
  }
}

TEST_F(WingmanMoveTest, AnEnemyTooFarAboveOrBelowIsIgnored) {
  for (const float direction : {1.0f, -1.0f}) {
    engine::RefPtr<::Enemy> probe = enemyCentredAt(0.0f, 0.0f);
    ASSERT_TRUE(probe);
    const float halfHeight = probe->getBoundingBox().size.height / 2;
    game()->getEnemys().clear();
    // Above: its bottom more than 40 x 1.2 + 60 over the target; below: its top more than
    // 30 x 1.2 + 60 under it.
    const float reach = direction > 0 ? 108.0f : 96.0f;
    for (const float beyond : {-1.0f, 1.0f}) {
      engine::RefPtr<::Enemy> enemy = enemyCentredAt(
          kPlainTarget.x + 250.0f, kPlainTarget.y + direction * (reach + halfHeight + beyond));
      ASSERT_TRUE(enemy);
      ASSERT_TRUE(role->isAreThereEnemy(WingmanMove::kSearchWidth, WingmanMove::kSearchHeight));
      engine::RefPtr<WingmanMove> move = follower();
      ASSERT_TRUE(move);
      EXPECT_EQ(move->getNoEnemyAhead(), beyond > 0) << direction << " " << beyond;
      game()->getEnemys().clear();
    }
  }
}

TEST_F(WingmanMoveTest, ItTurnsOneDecisionAfterTheCharacter) {
  engine::RefPtr<WingmanMove> move = follower();
  ASSERT_TRUE(move);
  role->setScaleX(-1.0f);
  untilDecision(*move);
  EXPECT_FLOAT_EQ(base->getScaleX(), 1.0f);
  // The offset mirrors at once.
  EXPECT_EQ(move->getFollowOffset(), engine::Vec2(75.0f, 110.0f));
  untilDecision(*move);
  EXPECT_FLOAT_EQ(base->getScaleX(), -1.0f);
  role->setScaleX(1.0f);
  untilDecision(*move);
  EXPECT_FLOAT_EQ(base->getScaleX(), -1.0f);
  untilDecision(*move);
  EXPECT_FLOAT_EQ(base->getScaleX(), 1.0f);
}

TEST_F(WingmanMoveTest, ItFliesTheWayOverOneIntervalAndIdlesThere) {
  engine::RefPtr<WingmanMove> move = follower();
  ASSERT_TRUE(move);
  role->setPosition(200.0f, 63.0f);
  untilDecision(*move);
  EXPECT_EQ(move->getMoveDelta(), engine::Vec2(100.0f, 0.0f));
  move->move(wingman_test::kFrame);
  EXPECT_NEAR(base->getPositionX(), kPlainTarget.x + 100.0f * 1000.0f / 60.0f / 500.0f, 1e-3);
  EXPECT_EQ(playing(*base), "fly");
  // The timer counts whole milliseconds (16 a frame) while the flight takes the frame's share,
  // so an interval flies a little past the target; the next decisions bring it back.
  for (int i = 0; i < 3; ++i) untilDecision(*move);
  EXPECT_NEAR(base->getPositionX(), 155.0f, 1.0f);
  move->move(wingman_test::kFrame);
  EXPECT_EQ(playing(*base), "battle_wait");
}

TEST_F(WingmanMoveTest, NoIntervalMovesStraightOntoTheTarget) {
  for (const int interval : {0, -250}) {
    const int row = interval == 0 ? 90 : 91;
    addMoveRow(row, interval);
    engine::RefPtr<WingmanMove> move = follower(row);
    ASSERT_TRUE(move) << interval;
    role->setPosition(300.0f, 63.0f);
    move->move(wingman_test::kFrame);
    move->move(wingman_test::kFrame);
    EXPECT_TRUE(std::isfinite(base->getPositionX()) && std::isfinite(base->getPositionY()));
    EXPECT_EQ(base->getPosition(), engine::Vec2(255.0f, 173.0f)) << interval;
    role->setPosition(100.0f, 63.0f);
  }
}

TEST_F(WingmanMoveTest, ABannedMoveStaysPut) {
  engine::RefPtr<WingmanMove> move = follower();
  ASSERT_TRUE(move);
  base->setBanMove(true);
  role->setPosition(300.0f, 63.0f);
  for (int i = 0; i < 90; ++i) move->move(wingman_test::kFrame);
  EXPECT_EQ(base->getPosition(), kPlainTarget);
}

TEST_F(WingmanMoveTest, OnAScreenItIsNotPlaced) {
  engine::RefPtr<WingmanBase> picture =
      WingmanBase::create(wingman_test::kPlainWingman, 0, nullptr);
  ASSERT_TRUE(picture);
  picture->setPosition(10.0f, 10.0f);
  engine::RefPtr<WingmanMove> move = wrap<WingmanMove>(picture.get(), 1);
  ASSERT_TRUE(move);
  move->move(wingman_test::kFrame);
  EXPECT_EQ(picture->getPosition(), engine::Vec2(10.0f, 10.0f));
}

}  // namespace
