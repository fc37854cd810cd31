// The orbiting wingman: where it flies on its flattened circle (behind and smaller above the
// character's centre, in front and larger below), on the spot without a radius, half a turn
// apart from the one made before, its hits (one per target each half turn, pushed away from
// the character) and the bullet test it gives the battle, which goes with it.
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanSurround.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Wingman/DecoratorBattle.h"
#include "Service/DataBase/SqlStatement.h"
#include "Service/Game/BattleBullet.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"

namespace {

using engine::RefPtr;
using wingman_test::kFrame;

constexpr float kPi = 3.14159265358979f;
// The first row flies at radius 120, the second has radius 0 and keeps its wingman on the
// character's centre. SetUp() inserts both with speed 3, on which the times and angles in the
// tests rest.
constexpr int kOrbitRow = 903;
constexpr int kSpotRow = 904;
constexpr int kRadius = 120;

// An enemy's bullet of a given box that counts how often it was sent back.
class EnemyBullet : public engine::Node, public BattleBullet {
 public:
  // The box becomes the node's position and size, which is what the battle can test against the
  // wingman's body.
  explicit EnemyBullet(const engine::Rect& box) {
    setPosition(box.origin);
    setContentSize(box.size);
  }
  // Stays where the test put it, so that a collision pass depends on the boxes alone.
  void move(float /*dt*/) override {}
  float getMoveSpeed() const override { return 0.0f; }
  int getType() const override { return 0; }
  // Stays an enemy's bullet even after reverseType(), which does no more than count.
  bool isPlayerSide() const override { return false; }
  void onCollision(engine::Node* /*target*/, bool /*once*/) override {}
  void reverseType() override { ++reversals; }
  bool checkAttOb(int /*obstacleIndex*/) const override { return false; }

  int reversals = 0;
};

// Builds orbiters from the two inserted rows, turns them to a wanted angle and lays enemy bullets
// over their bodies. Tests call move() before reading a position or a box, since that places the
// wingman.
class WingmanSurroundTest : public wingman_test::DecoratorBattleTest {
 protected:
  void SetUp() override {
    DecoratorBattleTest::SetUp();
    const char* row =
        "INSERT INTO WingmanSurroundInfo (id, radius, speed, baseAtk, growthAtk, animationName) "
        "VALUES (?1, ?2, 3, 15, 3.5, 'spin')";
    for (const auto& [id, radius] : {std::pair{kOrbitRow, kRadius}, std::pair{kSpotRow, 0}}) {
      ASSERT_TRUE(DataBaseService::getInstance()->execSql(
          row, {SqlValue{std::int64_t{id}}, SqlValue{std::int64_t{radius}}}, true, false));
    }
  }
  // Takes the test bullets out of the battle while it is still there, before the base fixture ends
  // it.
  void TearDown() override {
    game()->getMoves().clear();
    DecoratorBattleTest::TearDown();
  }
  RefPtr<WingmanSurround> orbiter(int row) {
    RefPtr<WingmanBase> wingman = plainWingman();
    // Null when no wingman could be made, so callers check the result before using it. The wingman
    // itself is reached later through getWingman().
    return wingman ? wrap<WingmanSurround>(wingman.get(), row) : nullptr;
  }
  engine::Vec2 roleCentre() const { return centreOf(role->getBoundingBox()); }
  // Turns the orbiter on to that angle (speed 3) and places it there.
  static void turnTo(WingmanSurround& surround, float angle) {
    // The orbit turns one way, so an angle that lies behind is reached by going round. From 3π/2
    // to π/4 the difference is -5π/4, which becomes 3π/4, and at speed 3 that takes π/4, about
    // 0.79 seconds.
    float ahead = angle - surround.getOrbitAngle();
    if (ahead < 0.0f)
      ahead += 2.0f * kPi;
    surround.move(ahead / 3.0f);
    // A step of no time turns nothing further and places the wingman at the angle the first step
    // reached.
    surround.move(0.0f);
  }
  // An enemy bullet over the wingman's first collider body, in the battle's bullets.
  EnemyBullet* bulletOver(WingmanSurround& surround) {
    // Runs the picture for one frame first so that the collider boxes read next belong to its
    // current pose.
    runPicture(*surround.getWingman(), kFrame);
    const std::vector<engine::Rect> boxes = surround.collisionBoxes();
    if (boxes.empty())
      return nullptr;
    // Half of the 4 x 4 size is taken off the middle on both axes, which centres the bullet on the
    // body.
    auto* bullet = new EnemyBullet(
        engine::Rect(boxes.front().getMidX() - 2.0f, boxes.front().getMidY() - 2.0f, 4.0f, 4.0f));
    // The pool takes over the reference from new and the battle's list holds its own, so the
    // returned pointer stays usable while the bullet is in that list, even once the pool is
    // cleared.
    bullet->autorelease();
    game()->getMoves().pushBack(bullet);
    return bullet;
  }
};

TEST_F(WingmanSurroundTest, ItFliesBehindAboveTheCentreAndInFrontBelow) {
  RefPtr<WingmanSurround> surround = orbiter(kOrbitRow);
  ASSERT_TRUE(surround);
  WingmanBase& wingman = *surround->getWingman();
  // The shared scale is read after a first placement; the check for zero below keeps the scale
  // comparisons from passing emptily.
  surround->move(0.0f);
  const float scale = WingmanSurround::getRememberedScale();
  ASSERT_NE(scale, 0.0f);
  const struct {
    float angle;
    bool behind;
  } cases[] = {{kPi / 2.0f, true},
               {3.0f * kPi / 2.0f, false},
               {kPi / 4.0f, true},
               {5.0f * kPi / 4.0f, false}};
  // The angles cover the top and bottom of the circle and a point on each slope. The later two are
  // reached by turning past a full circle.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    turnTo(*surround, c.angle);
    const float h = wingman.getPositionY() - roleCentre().y;
    EXPECT_NEAR(wingman.getPositionX() - roleCentre().x, std::cos(c.angle) * kRadius, 1e-3f);
    EXPECT_EQ(h > 0.0f, c.behind);
    EXPECT_EQ(wingman.getLocalZOrder(), role->getLocalZOrder() + (c.behind ? -50 : 500));
    // The scale falls by half the ratio of height to radius: 60 above the centre gives 1 - 60 /
    // 120 x 0.5 = 0.75 of the shared scale, and 60 below gives 1.25.
    EXPECT_NEAR(wingman.getScale(), scale * (1.0f - h / kRadius * 0.5f), 1e-4f);
    EXPECT_EQ(c.behind, wingman.getScale() < scale);
  }
}

TEST_F(WingmanSurroundTest, WithoutARadiusItStaysOnTheCentreAtTheSharedScale) {
  RefPtr<WingmanSurround> surround = orbiter(kSpotRow);
  ASSERT_TRUE(surround);
  WingmanBase& wingman = *surround->getWingman();
  for (int i = 0; i < 240; ++i) {
    surround->move(kFrame);
    // The scale rule divides by the radius, which is 0 here; a result that is not finite would
    // spread into the position, so both coordinates are checked at each step.
    ASSERT_TRUE(std::isfinite(wingman.getPositionX()) && std::isfinite(wingman.getPositionY()));
    EXPECT_EQ(wingman.getScale(), WingmanSurround::getRememberedScale());
    EXPECT_EQ(wingman.getPositionX(), roleCentre().x);
    // The wingman bobs up and down on the spot and may pass its reach by up to two steps before it
    // turns back.
    EXPECT_LE(std::fabs(wingman.getPositionY() - roleCentre().y),
              WingmanSurround::kBobReach + WingmanSurround::kBobStep * 2.0f);
  }
}

TEST_F(WingmanSurroundTest, TwoMadeInARowStartOppositeEachOther) {
  RefPtr<WingmanSurround> first = orbiter(kOrbitRow);
  RefPtr<WingmanSurround> second = orbiter(kOrbitRow);
  ASSERT_TRUE(first && second);
  // The remainder brings the difference into -π to π, so opposite angles read as π in size however
  // many whole turns lie between them; a difference of 3π does too.
  const float apart = std::remainder(first->getOrbitAngle() - second->getOrbitAngle(), 2.0f * kPi);
  EXPECT_NEAR(std::fabs(apart), kPi, 1e-5f);
}

TEST_F(WingmanSurroundTest, ATargetIsHitAgainAfterHalfATurn) {
  // The row without a radius keeps the body in place, and the loop below calls AI() without
  // move(), so the enemy remains under it throughout.
  RefPtr<WingmanSurround> surround = orbiter(kSpotRow);
  ASSERT_TRUE(surround);
  surround->move(0.0f);
  runPicture(*surround->getWingman(), kFrame);
  const std::vector<engine::Rect> boxes = surround->collisionBoxes();
  ASSERT_FALSE(boxes.empty());
  RefPtr<Enemy> enemy = toughEnemyAt(boxes.front().getMidX(), boxes.front().getMidY());
  ASSERT_TRUE(enemy);
  std::vector<float> hitAt;
  int hp = enemy->getHp();
  // Half a turn at speed 3 takes π / 3, about 1.05 seconds. Hits are due at about 0, 1.05 and 2.09
  // seconds, and the loop has to end before the fourth at 3.14 for the count of three to hold.
  for (int frame = 0; frame < 150; ++frame) {
    surround->AI(kFrame);
    // A hit is seen as a drop in health, so the enemy needs enough of it to outlast three.
    if (enemy->getHp() < hp)
      hitAt.push_back(static_cast<float>(frame) * kFrame);
    hp = enemy->getHp();
  }
  ASSERT_EQ(hitAt.size(), 3u);
  EXPECT_EQ(hitAt[0], 0.0f);
  EXPECT_NEAR(hitAt[1], kPi / 3.0f, 2.0f * kFrame) << "speed 3: half a turn in about 1.05 s";
  EXPECT_NEAR(hitAt[2] - hitAt[1], kPi / 3.0f, 2.0f * kFrame);
}

TEST_F(WingmanSurroundTest, AnEnemyBulletMeetingItsBodyIsSentBack) {
  RefPtr<WingmanSurround> surround = orbiter(kOrbitRow);
  ASSERT_TRUE(surround);
  surround->move(0.0f);
  EnemyBullet* met = bulletOver(*surround);
  ASSERT_TRUE(met);
  // Lies 300 to the right of the first bullet, away from the body, to show that the pass sends
  // back what it meets and not the whole list.
  auto* missed = new EnemyBullet(engine::Rect(met->getPositionX() + 300.0f, 400.0f, 4.0f, 4.0f));
  missed->autorelease();
  game()->getMoves().pushBack(missed);
  game()->collision(kFrame);
  EXPECT_EQ(met->reversals, 1);
  EXPECT_EQ(missed->reversals, 0);
}

TEST_F(WingmanSurroundTest, TheBulletTestGoesWithTheOrbiterThatGaveIt) {
  RefPtr<WingmanSurround> first = orbiter(kOrbitRow);
  ASSERT_TRUE(first);
  first->move(0.0f);
  EnemyBullet* bullet = bulletOver(*first);
  ASSERT_TRUE(bullet);
  // Registering a second orbiter replaces the first one's test while the first is still flying.
  RefPtr<WingmanSurround> second = orbiter(kSpotRow);
  ASSERT_TRUE(second);
  EXPECT_EQ(WingmanSurround::resisting(), second.get()) << "the last one registered is in force";
  // An orbiter may withdraw the test only if it is still its own; otherwise this call would strip
  // the second one of its protection.
  first->destroy();
  EXPECT_EQ(WingmanSurround::resisting(), second.get()) << "the first one's end leaves it";
  second->destroy();
  EXPECT_EQ(WingmanSurround::resisting(), nullptr);
  game()->collision(kFrame);
  EXPECT_EQ(bullet->reversals, 0) << "no test of a destroyed orbiter is asked";
}

TEST_F(WingmanSurroundTest, AnOrbiterLetGoWithoutItsEndTakesItsTestAway) {
  RefPtr<WingmanSurround> surround = orbiter(kOrbitRow);
  ASSERT_TRUE(surround);
  surround->move(0.0f);
  EnemyBullet* bullet = bulletOver(*surround);
  ASSERT_TRUE(bullet);
  // Drops the test's reference without destroy(). The pool may still hold another one, so it is
  // cleared next to let the object really end.
  surround = nullptr;
  engine::AutoreleasePool::getInstance()->clear();
  EXPECT_EQ(WingmanSurround::resisting(), nullptr);
  // The bullet outlived the cleared pool in the battle's list, so this pass still has a bullet
  // over the old body to ask about.
  game()->collision(kFrame);
  EXPECT_EQ(bullet->reversals, 0);
}

TEST_F(WingmanSurroundTest, ANewSectionsScreenGetsTheOrbitersTestAgainWhenPlaced) {
  RefPtr<WingmanSurround> surround = orbiter(kOrbitRow);
  ASSERT_TRUE(surround);
  surround->move(0.0f);
  game()->init(screen.get());  // a new section's screen starts without a bullet test
  // Placing the orbiter again registers its test with the newly initialised battle; without that
  // the pass below would leave the bullet alone.
  surround->initPoint();
  EnemyBullet* bullet = bulletOver(*surround);
  ASSERT_TRUE(bullet);
  game()->collision(kFrame);
  EXPECT_EQ(bullet->reversals, 1);
}

}  // namespace
