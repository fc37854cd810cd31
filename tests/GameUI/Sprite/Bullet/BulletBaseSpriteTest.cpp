// A bullet as it flies in stage 11's battle: its path by angle, speed, gravity and acceleration,
// the end of its range and of the view, the hits it hands to its behaviours, its damage and
// blast, its reflection, its landing preview, and its end and return to the pool. Its
// behaviours here are a recording one of the tests' own, which ends or explodes the bullet on a
// hit as its row says.
#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BulletFixture.h"
#include "GameUI/Sprite/Bullet/BulletAction.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "Model/Base/ClassRegistration.h"
#include "engine/armature/Armature.h"

// Records what its bullet hands it; a row with action id 1 ends the bullet on a hit, 2 starts
// its explosion, any other only records.
class RecordingBulletAction : public BulletAction {
  // The kinds below name this class by the string kRecording, so the two must stay equal for a
  // fired bullet to carry this behaviour.
  DECLARE_CLASS(RecordingBulletAction)
 public:
  static constexpr int kEndsOnHit = 1;
  static constexpr int kExplodesOnHit = 2;
  // One recorded hit. The role is null when the bullet met terrain, its range or the edge of the
  // view; forced is set for the last two and clear for a plain collision.
  struct Hit {
    RoleBaseSprite* role;
    bool forced;
  };

  std::string getClassName() const override { return CLAZZ; }
  void move(float /*dt*/) override { ++moves; }
  bool stepsInFlight() const override { return true; }
  void onCollision(RoleBaseSprite* role, bool forced) override {
    hits.push_back({role, forced});
    // The action id is the last value of the kind's row. The hit is stored before the bullet is
    // ended or exploded, because those calls come back into onReach() and onBomb() of this same
    // object.
    if (getActionId() == kEndsOnHit)
      getOwner()->onReach();
    else if (getActionId() == kExplodesOnHit)
      getOwner()->onBomb();
  }
  void onReach() override { ++reaches; }
  void onBomb() override { ++bombs; }
  void onReverse() override { ++reversals; }
  void resetState() override { ++resets; }

  // Nothing here clears the counters, not even resetState(). A bullet reused from the pool keeps
  // its behaviour and so goes on counting: its second flight shows two resets.
  int moves = 0;
  std::vector<Hit> hits;
  int reaches = 0;
  int bombs = 0;
  int reversals = 0;
  int resets = 0;
};
IMPLEMENT_CLASS(RecordingBulletAction)

namespace {

using bullet_fixture::HitRole;
using bullet_fixture::hitRoleAt;
using bullet_fixture::Kind;
using bullet_fixture::kStep;
using engine::Rect;
using engine::RefPtr;
using engine::Vec2;

// The tests' kinds, each carrying one recording behaviour.
constexpr const char* kRecording = "RecordingBulletAction";
// The second and third values are the gravity and the acceleration, the fourth is the movement a
// landed preview plays, and the number after the armature's name is the margin around the view.
constexpr Kind kPlain = {
    9101, 0, 0, "", "bullet_pistol", 40, kRecording, RecordingBulletAction::kEndsOnHit};
constexpr Kind kLob = {9102,
                       0.35f,
                       0,
                       "mark",
                       "bullet_grenade",
                       80,
                       kRecording,
                       RecordingBulletAction::kExplodesOnHit};
// It has neither gravity nor acceleration, so fired at speed 0 it never moves, which is what the
// limit on a preview's race needs.
constexpr Kind kStill = {
    9103, 0, 0, "mark", "bullet_grenade", 80, kRecording, RecordingBulletAction::kExplodesOnHit};
// The action id 0 of this kind and the next two makes the behaviour record without ending
// anything, so the flight goes on after a hit.
constexpr Kind kFalling = {9104, 1, 0, "", "bullet_pistol", 40, kRecording, 0};
constexpr Kind kSpeeding = {9105, 0, 1, "", "bullet_pistol", 40, kRecording, 0};
constexpr Kind kRecorded = {9106, 0, 0, "", "bullet_pistol", 40, kRecording, 0};

class BulletTest : public bullet_fixture::BulletTest {
 protected:
  void SetUp() override {
    // GoogleTest calls just the most derived SetUp(), so the fixture's own has to be called by
    // hand, and it comes before the kinds are added.
    bullet_fixture::BulletTest::SetUp();
    for (const Kind& kind : {kPlain, kLob, kStill, kFalling, kSpeeding, kRecorded})
      bullet_fixture::addKind(kind);
  }
  // The cast is unchecked. It holds for the kinds above, whose single behaviour is a
  // RecordingBulletAction; a kind with another first behaviour must not be passed in.
  static RecordingBulletAction& recorder(const BulletBaseSprite& bullet) {
    return *static_cast<RecordingBulletAction*>(bullet.getActions().at(0));
  }
  // The right edge of the view at the height y.
  static float viewRight(float y) {
    // Walks right in steps of 1 with an empty rectangle and returns the last x still in view, so
    // the result is exact to one unit. It gives 0 if x = 1 is already outside.
    float x = 0;
    while (game()->isInVisibleRange(Rect(x + 1, y, 0, 0), false)) ++x;
    return x;
  }
  // The pool files its bullets by the class name made from the id. The count is signed because a
  // pool answers -1 for a name it does not hold, as after its release.
  static std::ptrdiff_t idle(const Kind& kind) {
    return BulletBaseSprite::_objecPool->getIdleCount(BulletBaseSprite::getClassNameById(kind.id));
  }
};

TEST_F(BulletTest, ABulletFliesByItsAngleSpeedGravityAndAccelerationAndTurnsAlongItsPath) {
  struct Case {
    const char* what;
    Kind kind;
    float angle;
    float speed;
    // The speed changes before each step is taken: starting at 5 against gravity 1 the bullet
    // rises 4, 3 and 2, which is 9, and not 5 + 4 + 3 = 12.
    Vec2 moved;
    // The rotation after the moves. A fresh bullet has the firing angle itself, but once it moves
    // it is turned to 360 minus the direction of its path: 90 becomes 270, and straight right
    // gives 360 instead of 0.
    float rotation;
  };
  // Three steps of 1/60 s from (200, 200).
  const Case cases[] = {
      {"to the right", kPlain, 0, 10, Vec2(30, 0), 360},
      {"to the left", kPlain, 180, 10, Vec2(-30, 0), 180},
      {"up against gravity 1: 4 + 3 + 2", kFalling, 90, 5, Vec2(0, 9), 270},
      {"speeding up by 1 a step: 1 + 2 + 3", kSpeeding, 0, 0, Vec2(6, 0), 360},
  };
  for (const Case& c : cases) {
    const RefPtr<BulletBaseSprite> bullet = fire(c.kind, 200, 200, c.angle, c.speed);
    ASSERT_TRUE(bullet) << c.what;
    EXPECT_FLOAT_EQ(bullet->getRotation(), c.angle) << c.what;
    for (int step = 0; step < 3; ++step) bullet->move(kStep);
    EXPECT_NEAR(bullet->getX() - 200, c.moved.x, 1e-3) << c.what;
    EXPECT_NEAR(bullet->getY() - 200, c.moved.y, 1e-3) << c.what;
    EXPECT_EQ(bullet->getPosition(), Vec2(bullet->getX(), bullet->getY())) << c.what;
    EXPECT_NEAR(bullet->getRotation(), c.rotation, 1e-3) << c.what;
    EXPECT_EQ(recorder(*bullet).moves, 3) << c.what;
    EXPECT_TRUE(recorder(*bullet).hits.empty()) << c.what;
  }
}

TEST_F(BulletTest, ARangeShorterThanAStepEndsTheFlightAtTheNextStepWithTheRangeSpark) {
  // The last argument is the range: 5, half of the 10 units covered in one step.
  const RefPtr<BulletBaseSprite> bullet = fire(kPlain, 200, 200, 0, 10, 5);
  ASSERT_TRUE(bullet);
  // The range is tested against the way already flown, before the next movement. The first step
  // therefore goes its full 10 units to 210, past the range, and the second ends the flight
  // without moving.
  bullet->move(kStep);
  EXPECT_TRUE(recorder(*bullet).hits.empty());
  EXPECT_FLOAT_EQ(bullet->getX(), 210);

  bullet->move(kStep);
  EXPECT_FLOAT_EQ(bullet->getX(), 210);
  EXPECT_EQ(bullet->getEndReason(), BulletBaseSprite::kEndedByRange);
  ASSERT_EQ(recorder(*bullet).hits.size(), 1u);
  EXPECT_EQ(recorder(*bullet).hits[0].role, nullptr);
  EXPECT_TRUE(recorder(*bullet).hits[0].forced);
  EXPECT_TRUE(bullet->getReached());

  // The spark's picture follows from the recorded end reason, so it can still be asked for after
  // the flight is over.
  bullet->showSpark(nullptr);
  ASSERT_NE(shownSpark(*bullet), nullptr);
  EXPECT_EQ(shownSpark(*bullet)->getFile(), BulletBaseSprite::kRangeSparkFile);

  // A hit inside the range shows the hit spark.
  const RefPtr<BulletBaseSprite> other = fire(kPlain, 200, 200, 0, 10);
  // This bullet has not moved and has no range end recorded, so the same call picks the other
  // picture.
  other->showSpark(nullptr);
  ASSERT_NE(shownSpark(*other), nullptr);
  EXPECT_EQ(shownSpark(*other)->getFile(), BulletBaseSprite::kSparkFile);
}

TEST_F(BulletTest, LeavingTheViewByMoreThanTheKindsMarginIsAForcedHit) {
  // A still bullet at x has the box x - 5 .. x + 5, widened by the margin of 40 to x - 25.
  const float right = viewRight(200);
  struct Case {
    float x;
    bool forced;
  };
  // At right + 20 the widened box begins at right - 5, still inside the view. At right + 30 it
  // begins at right + 5, wholly outside. The speed of 0 keeps the bullet at the chosen x during
  // the step.
  for (const Case& c : {Case{right + 20, false}, Case{right + 30, true}}) {
    const RefPtr<BulletBaseSprite> bullet = fire(kPlain, c.x, 200, 0, 0);
    bullet->move(kStep);
    const std::vector<RecordingBulletAction::Hit>& hits = recorder(*bullet).hits;
    EXPECT_EQ(hits.size(), c.forced ? 1u : 0u) << c.x;
    if (!hits.empty()) {
      EXPECT_EQ(hits[0].role, nullptr);
      EXPECT_TRUE(hits[0].forced);
    }
  }
}

TEST_F(BulletTest, HitsReachTheBehavioursOnlyWhileTheBulletFlies) {
  const RefPtr<HitRole> role = hitRoleAt(300, 200);
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*prepare)(BulletBaseSprite&);
    bool withRole;
    bool handed;
  };
  const Case cases[] = {
      {"flying, a role", [](BulletBaseSprite&) {}, true, true},
      {"flying, terrain", [](BulletBaseSprite&) {}, false, true},
      {"hidden", [](BulletBaseSprite& b) { b.setVisible(false); }, true, false},
      {"exploding", [](BulletBaseSprite& b) { b.setBombing(true); }, true, false},
      {"ended", [](BulletBaseSprite& b) { b.onReach(); }, false, false},
      {"a preview, a role", [](BulletBaseSprite& b) { b.setIsDisplayTrack(true); }, true, false},
      {"a preview, terrain", [](BulletBaseSprite& b) { b.setIsDisplayTrack(true); }, false, true},
  };
  for (const Case& c : cases) {
    // Only records: the first hit ends nothing.
    const RefPtr<BulletBaseSprite> bullet = fire(kRecorded, 200, 200, 0, 10);
    // The state is set after firing, since the start of a flight makes the bullet visible and
    // whole again and would undo it. A preview still takes terrain, which it needs to land, but
    // passes through roles.
    c.prepare(*bullet);
    bullet->onCollision(c.withRole ? role.get() : nullptr, false);
    const std::vector<RecordingBulletAction::Hit>& hits = recorder(*bullet).hits;
    ASSERT_EQ(hits.size(), c.handed ? 1u : 0u) << c.what;
    if (c.handed) {
      EXPECT_EQ(hits[0].role, c.withRole ? role.get() : nullptr) << c.what;
      EXPECT_FALSE(hits[0].forced) << c.what;
    }
  }
}

TEST_F(BulletTest, AnEndedBulletHidesLeavesTheBattleAndIsBackInItsPoolAfterASecondAndAHalf) {
  const RefPtr<BulletBaseSprite> bullet = fire(kPlain, 200, 200, 0, 10);
  ASSERT_TRUE(bullet);
  EXPECT_EQ(bullet->getParent(), map_.get());
  EXPECT_TRUE(game()->getAddMoves().contains(bullet.get()));
  // Taken while the bullet is in flight, so its return must raise the count by exactly one.
  const std::ptrdiff_t idleBefore = idle(kPlain);

  // The kind's action id is kEndsOnHit, so this one call runs from the bullet to its behaviour and
  // back into the bullet's onReach().
  bullet->onCollision(nullptr, false);
  EXPECT_TRUE(bullet->getReached());
  EXPECT_TRUE(bullet->isVisible());
  // Only the armature is hidden at once. The bullet's own node stays visible and in the map during
  // the wait, so that other children, such as a spark, can still be seen.
  EXPECT_FALSE(bullet->getMain()->isVisible());
  EXPECT_TRUE(game()->getRemoveArray().contains(bullet.get()));
  EXPECT_TRUE(EndedBullets::getInstance().contains(bullet.get()));
  EXPECT_EQ(recorder(*bullet).reaches, 1);

  EndedBullets::getInstance().tick(1.4f);
  EXPECT_EQ(bullet->getParent(), map_.get());
  EXPECT_EQ(idle(kPlain), idleBefore);
  // The total is now 1.51 seconds, a little over the delay, so that rounding in the sum cannot
  // leave the wait unfinished.
  EndedBullets::getInstance().tick(0.11f);
  EXPECT_EQ(bullet->getParent(), nullptr);
  EXPECT_FALSE(bullet->isVisible());
  EXPECT_FALSE(EndedBullets::getInstance().contains(bullet.get()));
  EXPECT_EQ(idle(kPlain), idleBefore + 1);

  // The next shot of the kind is the same bullet on a fresh flight.
  const RefPtr<BulletBaseSprite> again = fire(kPlain, 100, 150, 180, 5);
  EXPECT_EQ(again, bullet);
  EXPECT_FALSE(again->getReached());
  EXPECT_TRUE(again->isVisible());
  EXPECT_TRUE(again->getMain()->isVisible());
  EXPECT_EQ(again->getPosition(), Vec2(100, 150));
  // One reset for each flight, counted by the same behaviour object, which stayed with the bullet
  // through the pool.
  EXPECT_EQ(recorder(*again).resets, 2);
}

TEST_F(BulletTest, EveryFlightStartsWholeWithItsArmatureFadingInFromTransparent) {
  struct Case {
    const char* what;
    // The bullet's own opacity at the end of its first flight; 255 leaves it alone.
    std::uint8_t endingOpacity;
  };
  for (const Case& c : {Case{"left whole", 255}, Case{"faded by something else", 100}}) {
    const RefPtr<BulletBaseSprite> bullet = fire(kPlain, 200, 200, 0, 1);
    ASSERT_TRUE(bullet) << c.what;
    EXPECT_EQ(bullet->getMain()->getOpacity(), 0) << c.what;
    // Three steps are enough for the armature to fade from 0 to full opacity.
    for (int step = 0; step < 3; ++step) bullet->move(kStep);
    EXPECT_EQ(bullet->getMain()->getDisplayedOpacity(), 255) << c.what;
    // Changes the opacity of the bullet's node, not of its armature. Left over into the next
    // flight it would dim what hangs below the node.
    bullet->setOpacity(c.endingOpacity);
    bullet->onCollision(nullptr, false);
    EndedBullets::getInstance().tick(BulletBaseSprite::kDestroyDelay);

    const RefPtr<BulletBaseSprite> again = fire(kPlain, 200, 200, 0, 1);
    ASSERT_EQ(again, bullet) << c.what;
    EXPECT_EQ(again->getOpacity(), 255) << c.what;
    EXPECT_EQ(again->getDisplayedOpacity(), 255) << c.what;
    EXPECT_EQ(again->getMain()->getDisplayedOpacity(), 0) << c.what;
    // The armature is left out because it is just starting its fade. For the other children,
    // displayed and own opacity agree only if the bullet passes its full 255 down to them.
    for (const engine::Node* child : again->getChildren()) {
      if (child != again->getMain()) {
        EXPECT_EQ(child->getDisplayedOpacity(), child->getOpacity()) << c.what;
      }
    }
    for (int step = 0; step < 3; ++step) again->move(kStep);
    EXPECT_EQ(again->getMain()->getDisplayedOpacity(), 255) << c.what;
    // Ends the second flight and waits it out, so that the next case starts with the bullet back
    // in the pool.
    again->onCollision(nullptr, false);
    EndedBullets::getInstance().tick(BulletBaseSprite::kDestroyDelay);
  }
}

TEST_F(BulletTest, WaitsOfDifferentLengthsEndInTheOrderTheirBulletsEnded) {
  std::vector<RefPtr<BulletBaseSprite>> bullets;
  for (int i = 0; i < 7; ++i) bullets.push_back(fire(kPlain, 50, 100.0f + 20.0f * i, 0, 5));
  for (const RefPtr<BulletBaseSprite>& bullet : bullets) ASSERT_TRUE(bullet);
  EndedBullets& ended = EndedBullets::getInstance();
  // The pool hands out the bullet it took back last: the order of the shots fired again is the
  // reverse of the order the waits ended in.
  auto firedAgain = [this](std::size_t count) {
    // Raw pointers are enough here: the bullets handed out again are those the vector above still
    // holds. Firing also takes them from the pool, so the second use of this helper sees only the
    // bullets returned since.
    std::vector<BulletBaseSprite*> shots;
    for (std::size_t i = 0; i < count; ++i) shots.push_back(fire(kPlain, 50, 50, 0, 5).get());
    return shots;
  };
  const std::vector<float> waits = {0.5f, 0.2f, 0.5f};
  // The waits are handed in directly, without ending the bullets first, because an ordinary end
  // would give each of them the same delay.
  for (std::size_t i = 0; i < waits.size(); ++i) ended.add(bullets[i].get(), waits[i]);
  // At 0.3 only the wait of 0.2 is over, although it stands between two longer ones. At 0.6 both
  // waits of 0.5 end, first 0 and then 2. The pool has then received 1, 0, 2 and hands out 2, 0,
  // 1.
  ended.tick(0.3f);
  EXPECT_EQ(bullets[1]->getParent(), nullptr);
  EXPECT_EQ(ended.size(), 2u);
  ended.tick(0.3f);
  EXPECT_EQ(ended.size(), 0u);
  EXPECT_EQ(firedAgain(3),
            (std::vector<BulletBaseSprite*>{bullets[2].get(), bullets[0].get(), bullets[1].get()}));

  // The first wait ends, one of those behind it is taken out, the others end together.
  ended.add(bullets[3].get(), 0.1f);
  for (std::size_t i = 4; i < 7; ++i) ended.add(bullets[i].get(), 1.0f);
  ended.tick(0.2f);
  EXPECT_EQ(bullets[3]->getParent(), nullptr);
  // A bullet taken out of the waiting list is neither removed from its layer nor returned to the
  // pool, so it keeps its parent below and is missing from the shots fired again.
  ended.remove(bullets[5].get());
  EXPECT_FALSE(ended.contains(bullets[5].get()));
  EXPECT_EQ(ended.size(), 2u);
  ended.tick(1.0f);
  EXPECT_EQ(ended.size(), 0u);
  EXPECT_NE(bullets[5]->getParent(), nullptr);
  EXPECT_EQ(firedAgain(3),
            (std::vector<BulletBaseSprite*>{bullets[6].get(), bullets[4].get(), bullets[3].get()}));
}

TEST_F(BulletTest, BulletsWhoseWaitsEndTogetherLeaveTheirLayersAndTheRestKeepItsOrder) {
  std::vector<RefPtr<BulletBaseSprite>> bullets;
  for (float y : {100.0f, 150.0f, 200.0f, 250.0f, 300.0f})
    bullets.push_back(fire(kPlain, 50, y, 0, 5));
  for (const RefPtr<BulletBaseSprite>& bullet : bullets) ASSERT_TRUE(bullet);
  const RefPtr<BulletBaseSprite>& a = bullets[0];
  const RefPtr<BulletBaseSprite>& b = bullets[1];
  const RefPtr<BulletBaseSprite>& c = bullets[2];
  const RefPtr<BulletBaseSprite>& d = bullets[3];
  const RefPtr<BulletBaseSprite>& elsewhere = bullets[4];
  // A node of the map's own among the bullets, and one bullet moved to the screen layer.
  const RefPtr<engine::Node> mark = engine::Node::create();
  // It shares the bullets' z order, so its place among the children depends on the order of
  // adding: it must stay behind the bullets that remain.
  map_->addChild(mark.get(), BulletBaseSprite::kZOrder);
  // Taken out without cleanup, as the bullet is only changing layers; the vector's reference keeps
  // it alive in between.
  map_->removeChild(elsewhere.get(), false);
  screen_->addChild(elsewhere.get());
  const std::ptrdiff_t idleBefore = idle(kPlain);

  for (BulletBaseSprite* ended : {a.get(), c.get(), elsewhere.get()})
    ended->onCollision(nullptr, false);
  // The first three have waited 0.5 when b ends. The tick of 1.0 brings them to 1.5 together while
  // b stands at 1.0, and the last 0.5 then finishes b as well.
  EndedBullets::getInstance().tick(0.5f);
  b->onCollision(nullptr, false);
  EndedBullets::getInstance().tick(1.0f);

  const std::vector<engine::Node*> staying = {b.get(), d.get(), mark.get()};
  EXPECT_EQ(map_->getChildren(), staying);
  EXPECT_TRUE(screen_->getChildren().empty());
  for (BulletBaseSprite* gone : {a.get(), c.get(), elsewhere.get()}) {
    EXPECT_EQ(gone->getParent(), nullptr);
    EXPECT_FALSE(gone->isVisible());
    EXPECT_TRUE(BulletBaseSprite::_objecPool->isIdle(gone));
  }
  EXPECT_EQ(idle(kPlain), idleBefore + 3);
  EXPECT_TRUE(EndedBullets::getInstance().contains(b.get()));
  EndedBullets::getInstance().tick(0.5f);
  EXPECT_EQ(map_->getChildren(), (std::vector<engine::Node*>{d.get(), mark.get()}));
}

TEST_F(BulletTest, ARoleIsDamagedOnceAFlightWithTheOnceFlagAndAtEveryHitWithout) {
  const RefPtr<HitRole> role = hitRoleAt(300, 200);
  struct Case {
    bool once;
    std::size_t hits;
  };
  for (const Case& c : {Case{true, 1}, Case{false, 3}}) {
    role->taken.clear();
    const RefPtr<BulletBaseSprite> bullet = fire(kPlain, 200, 200, 60, 10);
    for (int hit = 0; hit < 3; ++hit) bullet->attRole(role.get(), c.once);
    ASSERT_EQ(role->taken.size(), c.hits) << c.once;
    const HitRole::Taken& first = role->taken[0];
    // The expected damage is 100 plus the nature of the weapon, so the sum also tells which weapon
    // the shooter's attack was asked for.
    EXPECT_EQ(first.damage, 100 + AttackNature::WEAPON_GUN);
    EXPECT_EQ(first.attacker, shooter_.get());
    EXPECT_EQ(first.weaponType, AttackNature::WEAPON_GUN);
    const Rect box = bullet->getBoundingBox();
    EXPECT_EQ(first.point, Vec2(box.getMidX(), box.getMidY()));
    // The push is the horizontal part of a force of 4 along the firing angle of 60 degrees: 4 *
    // 0.5 = 2.
    EXPECT_NEAR(role->forces[0], 4 * std::cos(60 * 3.14159265 / 180), 1e-4);
  }
  // A new flight forgets whom the last one hit.
  role->taken.clear();
  const RefPtr<BulletBaseSprite> bullet = fire(kPlain, 200, 200, 0, 10);
  bullet->attRole(role.get(), true);
  EXPECT_EQ(role->taken.size(), 1u);

  // A shooter whose life ended credits nobody: its bullet deals nothing.
  shooter_->endLife();
  // The once flag is off, so the unchanged count comes from the missing shooter and not from the
  // role having been hit earlier in this flight.
  bullet->attRole(role.get(), false);
  EXPECT_EQ(role->taken.size(), 1u);
}

TEST_F(BulletTest, ABlastHurtsEachEnemyOnceAndTheObstaclesItMeetsAtEveryBlastFrame) {
  const RefPtr<HitRole> near = hitRoleAt(170, 170);
  const RefPtr<HitRole> far = hitRoleAt(600, 170);
  game()->getEnemys().pushBack(near.get());
  game()->getEnemys().pushBack(far.get());
  engine::ValueMap crateAt = {
      {"x", engine::Value(190)}, {"y", engine::Value(180)}, {"hp", engine::Value(1000)}};
  RefPtr<ObstaclesBase> crate;
  {
    // Keeps what the log receives while the crate is made out of the test's output; the inner
    // scope ends the capture before the blast.
    testing_support::LogCapture quiet;
    crate = ObstaclesBase::createById(1, crateAt);
  }
  ASSERT_TRUE(crate);
  game()->getObstacles().pushBack(crate.get());

  const RefPtr<BulletBaseSprite> bullet = fire(kLob, 200, 200, 0, 0);
  engine::Armature* main = bullet->getMain();
  // The blast is measured with the bodies of the bone, so the armature has to be posed before
  // explosion() is called by hand.
  main->updatePose();
  // Two blast frames: the enemy is remembered after the first and hurt once, while the crate loses
  // the damage both times.
  for (int frame = 0; frame < 2; ++frame) bullet->explosion(main->getBone("baozha"));
  EXPECT_EQ(near->taken.size(), 1u);
  EXPECT_TRUE(far->taken.empty());
  EXPECT_EQ(crate->getHp(), 1000 - 2 * (100 + AttackNature::WEAPON_GUN));

  // A landing preview and a bone without bodies hurt nobody.
  bullet->explosion(main->getBone("zidan"));
  // The same bone hurt the crate above, so the unchanged hp below is due to the preview flag
  // alone.
  bullet->setIsDisplayTrack(true);
  bullet->explosion(main->getBone("baozha"));
  EXPECT_EQ(crate->getHp(), 1000 - 2 * (100 + AttackNature::WEAPON_GUN));

  // The enemies' blast tests only the player's character.
  game()->setUserRole(near.get());
  near->taken.clear();
  // Set before firing, because the new bullet takes whom it hurts from its shooter. The crate's hp
  // stays the same this time: the blast of this side passes obstacles by.
  shooter_->setDtype(BulletBaseSprite::kHurtsPlayer);
  const RefPtr<BulletBaseSprite> enemyBlast = fire(kLob, 200, 200, 0, 0);
  enemyBlast->getMain()->updatePose();
  enemyBlast->explosion(enemyBlast->getMain()->getBone("baozha"));
  EXPECT_EQ(near->taken.size(), 1u);
  EXPECT_EQ(crate->getHp(), 1000 - 2 * (100 + AttackNature::WEAPON_GUN));
  // The game service is shared between tests, so the role of this one must not stay behind as the
  // player's character.
  game()->setUserRole(nullptr);
}

TEST_F(BulletTest, ALobsPreviewLandsInTheFrameItIsFiredAndStaysUntilItsBulletExplodes) {
  game()->getTerrain()->clear();
  // A floor whose top lies at y = 100, below the firing height of 200, so that the arc has
  // something to land on.
  addShape(0, 0, 3000, 100, 0);
  const RefPtr<BulletBaseSprite> bullet = fire(kLob, 200, 200, 45, 8);
  ASSERT_TRUE(bullet);
  // A reference of the test's own, since the bullet lets go of its preview when it explodes and
  // the preview is still examined after that.
  const RefPtr<BulletBaseSprite> preview(bullet->getTraceBullet());
  ASSERT_TRUE(preview);
  EXPECT_TRUE(preview->getIsDisplayTrack());
  EXPECT_TRUE(game()->getAddMoves().contains(preview.get()));

  // One call runs the whole arc until the floor is met. The real bullet does not move with it and
  // is still at x = 200 below.
  preview->move(kStep);
  EXPECT_TRUE(preview->getReached());
  EXPECT_EQ(preview->getMain()->getAnimation()->getCurrentMovementID(), "mark");
  EXPECT_GT(preview->getX(), 250);
  EXPECT_LT(preview->getY(), 110);
  const Vec2 landed = preview->getPosition();
  preview->move(kStep);
  EXPECT_EQ(preview->getPosition(), landed);
  // Unlike an ordinary bullet, a preview that has reached its end stays on view: it marks the
  // landing place until the bullet explodes.
  EXPECT_TRUE(preview->isVisible());
  EXPECT_FLOAT_EQ(bullet->getX(), 200);

  bullet->onCollision(nullptr, false);
  EXPECT_EQ(recorder(*bullet).bombs, 1);
  EXPECT_EQ(bullet->getTraceBullet(), nullptr);
  EXPECT_FALSE(preview->isVisible());
  EXPECT_TRUE(EndedBullets::getInstance().contains(preview.get()));
  EXPECT_TRUE(game()->getRemoveArray().contains(preview.get()));
}

TEST_F(BulletTest, APreviewOfABulletThatDoesNotMoveStopsAtTheMostPiecesOfARace) {
  // Without terrain and with a speed of 0 there is nothing that could end the race except its
  // limit.
  game()->getTerrain()->clear();
  const RefPtr<BulletBaseSprite> bullet = fire(kStill, 200, 200, 0, 0);
  ASSERT_TRUE(bullet);
  BulletBaseSprite* preview = bullet->getTraceBullet();
  ASSERT_NE(preview, nullptr);
  preview->move(kStep);
  EXPECT_TRUE(preview->getReached());
  // The behaviour is stepped once for each piece, so its count shows the limit of 600 in a single
  // call. The second call adds none, because the preview has already reached its end.
  EXPECT_EQ(recorder(*preview).moves, 600);
  EXPECT_EQ(preview->getPosition(), Vec2(200, 200));
  preview->move(kStep);
  EXPECT_EQ(recorder(*preview).moves, 600);
}

TEST_F(BulletTest, AReflectionMirrorsTheFlightForThisFlightOnly) {
  const RefPtr<BulletBaseSprite> bullet = fire(kFalling, 200, 200, 30, 10);
  bullet->move(kStep);
  const float turned = bullet->getRotation();
  bullet->reverseType();
  // The angle is mirrored left to right, 180 - 30 = 150, and the kind's gravity of 1 is switched
  // off, so the bullet flies back in a straight line. The rotation turns by 180 at once, without
  // waiting for a move.
  EXPECT_FLOAT_EQ(bullet->getR(), 150);
  EXPECT_FLOAT_EQ(bullet->getAy(), 0);
  EXPECT_FLOAT_EQ(bullet->getRotation(), turned + 180);
  EXPECT_EQ(recorder(*bullet).reversals, 1);
  const float x = bullet->getX();
  bullet->move(kStep);
  EXPECT_LT(bullet->getX(), x);

  // An ended bullet is not sent back.
  bullet->onReach();
  bullet->reverseType();
  EXPECT_EQ(recorder(*bullet).reversals, 1);
}

TEST_F(BulletTest, AShotWithoutAnOwnerIsSkippedAndLogged) {
  // The descriptor is made while the shooter still lives, so the owner is lost between the making
  // of the shot and its firing.
  const RefPtr<BulletVO> descriptor = shot(kPlain, 200, 200, 0, 10);
  shooter_->endLife();
  testing_support::LogCapture log;
  EXPECT_EQ(BulletBaseSprite::att(*descriptor), nullptr);
  EXPECT_TRUE(log.contains("without an owner is skipped"));
  EXPECT_EQ(game()->getAddMoves().size(), 0);
}

TEST_F(BulletTest, AnObstacleIsHitOnceAFlightAndNeverByAnEndedBullet) {
  const RefPtr<BulletBaseSprite> bullet = fire(kPlain, 200, 200, 0, 10);
  // The question also marks the obstacle: the first call for 5 answers false and remembers it, the
  // second answers true, meaning it is to be passed over. Index 6 is kept apart from 5.
  EXPECT_FALSE(bullet->checkAttOb(5));
  EXPECT_TRUE(bullet->checkAttOb(5));
  EXPECT_FALSE(bullet->checkAttOb(6));
  bullet->onReach();
  // Obstacle 7 was not met before, so the true answer comes from the ended flight.
  EXPECT_TRUE(bullet->checkAttOb(7));
}

}  // namespace
