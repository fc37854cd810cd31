// Props of the drop tables in a running battle over stage 11's terrain: which names make a
// prop, the glow of precious goods, the roll's throw, the wait before a pick-up, the two ways a
// collected prop flies, its speeds, where it comes to rest, the screen's edge after the map's
// end, the blink away, a second collection and a prop that falls out of the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "GameUI/Presenter/SpritePools.h"
#include "GameUI/Sprite/Prop/Prop.h"
#include "PropFixture.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/BattlePickup.h"
#include "Service/Game/BattlePools.h"
#include "engine/armature/Armature.h"

namespace {

using props_testing::PropFixture;

// Drops props from rows written for these tests and follows them through fall, rest, collection,
// flight and return to the pool. SetUp() adds two rows of one goods type, one whose props fly to
// the player and one whose props fly to a fixed point. Tests take a prop by drop(), or by lying()
// when its fall would disturb the check, then either run whole battle frames or call move()
// directly to watch single steps. A prop that leaves the battle returns to a shared pool, so tests
// that look at it afterwards hold a reference or ask the pool.
class PropTest : public PropFixture {
 protected:
  static void exec(const std::string& sql) {
    ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, false, true, false)) << sql;
  }
  // Props dropped, taken, flown: each test makes its own rows of these ids.
  static constexpr int kToPlayer = 9601;
  static constexpr int kToPoint = 9602;

  void SetUp() override {
    PropFixture::SetUp();
    // An end point of -1, -1 sends the prop to the player; the second row's 400, 300 is a point on
    // the screen. Both rows weigh 10, so a roll of type 96 can give either.
    exec(
        "INSERT INTO GoodsDropInfo (id, type, goosId, weight, endX, endY, resName, playName) "
        "VALUES (9601, 96, 1, 10, -1, -1, 'prop_coin', 'wait')");
    exec(
        "INSERT INTO GoodsDropInfo (id, type, goosId, weight, endX, endY, resName, playName) "
        "VALUES (9602, 96, 501, 10, 400, 300, 'prop_stone', 'shine')");
  }
  // A prop lying still at the point, its fall stopped.
  Prop* lying(int rowId, float x, float y) {
    Prop* prop = drop(rowId, x, y);
    // This check does not stop the test, so a null can be returned and callers assert on the
    // result before using it.
    EXPECT_NE(prop, nullptr);
    if (prop)
      prop->setVy(0.0f);
    return prop;
  }
};

TEST_F(PropTest, OnlyTheNameOfARowMakesAProp) {
  struct Case {
    const char* name;
    bool made;
  };
  for (const Case& c : {Case{"Prop_9601", true}, Case{"Prop_1", true}, Case{"Prop_12345", false},
                        Case{"Prop_", false}, Case{"Prop_1x", false}}) {
    SCOPED_TRACE(c.name);
    // The expected error has to be announced before the lookup that logs it. A missing number and
    // a letter after the number are both refused.
    if (!c.made)
      testing_support::expectErrorLog(std::string("getClassByName error ") + c.name);
    Prop* prop = dynamic_cast<Prop*>(
        DropElementSprite::getDropForPool(DropElementVO(c.name, 0, 0, 0, 0, 0, 0, 0, 0.0f, "")));
    EXPECT_EQ(prop != nullptr, c.made);
    if (!prop)
      continue;
    EXPECT_EQ(prop->getClassName(), c.name);
    // The name must survive the round trip: the row found through the name gives the same name
    // back from its id.
    EXPECT_EQ(Prop::getClassNameById(prop->getGoodsDropInfo()->getId()), c.name);
    EXPECT_NE(prop->getDisplay(), nullptr);
  }
}

TEST_F(PropTest, GoodsAboveLevelThreeGlowUnderTheDisplay) {
  struct Case {
    int goodsId, level;
    const char* glow;  // empty: none
  };
  const Case cases[] = {
      {3, 3, ""}, {5, 4, "diaoluo_999"}, {6, 5, "diaoluo_998"}, {7, 9, "diaoluo_998"}};
  int rowId = 9700;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    exec("UPDATE GoodsInfo SET level = " + std::to_string(c.level) +
         " WHERE id = " + std::to_string(c.goodsId));
    // Each case gets a row of its own, 9701 to 9704, because the id is raised before it is used.
    // The goods level is written first, as the prop is built from it in drop().
    exec("INSERT INTO GoodsDropInfo (id, type, goosId, resName) VALUES (" +
         std::to_string(++rowId) + ", 97, " + std::to_string(c.goodsId) + ", 'prop_coin')");
    Prop* prop = drop(rowId, 300, 200);
    ASSERT_NE(prop, nullptr);
    // The glow has no getter, so it is looked for as the child that is not the display; it stays
    // null when the prop has only its display.
    const engine::Armature* glow = nullptr;
    for (engine::Node* child : prop->getChildren())
      if (child != prop->getDisplay())
        glow = dynamic_cast<engine::Armature*>(child);
    if (*c.glow) {
      ASSERT_NE(glow, nullptr);
      EXPECT_EQ(glow->getName(), c.glow);
      EXPECT_LT(glow->getLocalZOrder(), prop->getDisplay()->getLocalZOrder());
    } else {
      EXPECT_EQ(glow, nullptr);
    }
  }
}

TEST_F(PropTest, ARollThrowsEachDrawToItsSideAndJoinsTheBattle) {
  exec("INSERT INTO DropConfigInfo (id, configType, goodsDropType) VALUES (960, 96, 96)");
  ASSERT_EQ(Prop::dropProps(96, 10, 300, 200), 10);
  ASSERT_EQ(battle->getProps().size(), 10);
  // The sideways speed depends on the number of the draw, not on the row drawn: sides alternate,
  // each draw goes 0.8 further, and the ninth starts again at 0.
  const float vx[] = {0.0f, -0.8f, 1.6f, -2.4f, 3.2f, -4.0f, 4.8f, -5.6f, 0.0f, -0.8f};
  for (std::ptrdiff_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    auto* prop = dynamic_cast<Prop*>(battle->getProps().at(i));
    ASSERT_NE(prop, nullptr);
    EXPECT_FLOAT_EQ(prop->getVx(), vx[static_cast<std::size_t>(i)]);
    EXPECT_GE(prop->getVy(), 6.0f);
    EXPECT_LT(prop->getVy(), 8.0f);
    EXPECT_EQ(prop->getParent(), mapLayer);
    EXPECT_EQ(prop->getLocalZOrder(), Prop::kDropZOrder);
    // No frame has run since the roll, so the drop time is still the fixture's start and the
    // position still the point of the roll.
    EXPECT_EQ(prop->getDropTime(), kStart);
    EXPECT_EQ(prop->getPosition(), engine::Vec2(300, 200));
  }
  EXPECT_EQ(Prop::dropProps(96, 0, 300, 200), 0);
  EXPECT_EQ(Prop::dropProps(4242, 3, 300, 200), 0);  // a table without rows
  EXPECT_EQ(battle->getProps().size(), 10);
}

TEST_F(PropTest, AContactTakesAPropOnlyAfterHalfASecond) {
  role->setContentSize(engine::Size(60.0f, 400.0f));  // the prop stays inside while it bounces
  Prop* prop = drop(kToPlayer, 110, kGround + 20);
  ASSERT_NE(prop, nullptr);
  const int64_t dropped = prop->getDropTime();
  // Each turn checks first and then runs one frame of 17 ms. The frame that passes the limit is
  // therefore not checked here; the extra frame after the loop makes sure that one beyond the
  // limit has run.
  while (GameClock::currentMillis() - dropped <= BattlePickup::kPickUpAfterMillis) {
    EXPECT_FALSE(prop->isGot()) << GameClock::currentMillis() - dropped;
    run(1.0f / 60.0f);
  }
  run(1.0f / 60.0f);
  EXPECT_TRUE(prop->isGot());
}

TEST_F(PropTest, APropForThePlayerFliesInStageSpaceAndOneForAPointInScreenSpace) {
  // An offset and a scale other than 0 and 1 make stage and screen positions differ, so a prop
  // placed in the wrong space shows up.
  battle->setMapView(-100.0f, -20.0f, 0.8f);
  struct Case {
    int rowId;
    bool toPlayer;
    const char* sound;
  };
  for (const Case& c : {Case{kToPlayer, true, "dj_pickup"}, Case{kToPoint, false, "stone_loot"}}) {
    SCOPED_TRACE(c.rowId);
    // Cleared for each case, so a sound of the previous prop cannot satisfy this one.
    sounds.clear();
    Prop* prop = lying(c.rowId, 600, 200);
    ASSERT_NE(prop, nullptr);
    const engine::RefPtr<Prop> held(prop);
    EXPECT_EQ(prop->isToPlayer(), c.toPlayer);
    prop->geted();
    EXPECT_TRUE(played(c.sound));
    EXPECT_EQ(prop->getLocalZOrder(), Prop::kCollectedZOrder);
    if (c.toPlayer) {
      EXPECT_EQ(prop->getParent(), mapLayer);
      const engine::Rect box = role->getBoundingBox();
      EXPECT_EQ(engine::Vec2(prop->getTargetX(), prop->getTargetY()),
                engine::Vec2(box.getMidX(), box.getMaxY()));
    } else {
      EXPECT_EQ(prop->getParent(), screenLayer);
      // Moving to the screen layer converts the position so that the prop does not jump: (600,
      // 200) on the stage becomes (380, 140) on the screen.
      EXPECT_EQ(prop->getPosition(), engine::Vec2(600 * 0.8f - 100, 200 * 0.8f - 20));
      EXPECT_EQ(engine::Vec2(prop->getTargetX(), prop->getTargetY()), engine::Vec2(400, 300));
    }
    run(2.0f);  // it arrives, goes back to its pool and leaves the battle
    EXPECT_EQ(prop->getParent(), nullptr);
    EXPECT_FALSE(inProps(prop));
  }
}

TEST_F(PropTest, AFlyingPropSlowsNearItsTargetAndAnAbsorbedOneSpeedsUp) {
  Prop* far = lying(kToPoint, 600, 200);
  ASSERT_NE(far, nullptr);
  far->geted();
  far->move(kFrame);
  EXPECT_FLOAT_EQ(far->getSpeed(), Prop::kFlightSpeed);
  // Both axes must be within the near distance, so the loop goes on while either is still outside
  // it. The speed changes in the move after that, which starts from a near position.
  while (std::fabs(far->getTargetX() - far->getX()) >= Prop::kNearDistance ||
         std::fabs(far->getTargetY() - far->getY()) >= Prop::kNearDistance)
    far->move(kFrame);
  far->move(kFrame);
  EXPECT_FLOAT_EQ(far->getSpeed(), Prop::kNearSpeed);

  Prop* absorbed = lying(kToPlayer, 2000, 200);
  ASSERT_NE(absorbed, nullptr);
  absorbed->setAbsorbed(true);
  absorbed->geted();
  // An absorbed prop gains 0.1 with each move, reaching 0.3 above the flight speed after three. It
  // starts about 1900 from the character to leave room for them.
  for (int step = 1; step <= 3; ++step) {
    absorbed->move(kFrame);
    EXPECT_NEAR(absorbed->getSpeed(), Prop::kFlightSpeed + 0.1f * step, 1e-4);
  }
}

TEST_F(PropTest, APropComesToRestOnAFlatTopAndOnASlopesLine) {
  const CollisionShape* ground = shape(1);
  const CollisionShape* rising = shape(3);
  ASSERT_NE(ground, nullptr);
  ASSERT_NE(rising, nullptr);
  ASSERT_EQ(rising->getType(), CollisionShape::kSlopeHighRight);

  Prop* flat = drop(kToPlayer, 400, ground->getBoundingBox().getMaxY() + 50);
  ASSERT_NE(flat, nullptr);
  const engine::Rect s = rising->getBoundingBox();
  Prop* slope = drop(kToPlayer, s.getMaxX() - 30, s.getMaxY() + 50);
  ASSERT_NE(slope, nullptr);
  run(3.0f);
  EXPECT_EQ(flat->getVy(), 0.0f);
  EXPECT_EQ(flat->getY(), ground->getBoundingBox().getMaxY() - 1.0f);
  EXPECT_EQ(slope->getVy(), 0.0f);
  const engine::Rect p = slope->getBoundingBox();
  // The height follows the slope's line under the middle of the prop, less 1. On a slope 200 wide
  // and 100 high, a middle 150 from the left rests at 75 - 1 = 74 above the bottom.
  EXPECT_FLOAT_EQ(slope->getY(),
                  (p.getMidX() - s.getMinX()) * s.size.height / s.size.width + s.getMinY() - 1.0f);
  run(1.0f);  // and stays there
  EXPECT_EQ(slope->getVy(), 0.0f);
  EXPECT_EQ(flat->getY(), ground->getBoundingBox().getMaxY() - 1.0f);
}

TEST_F(PropTest, AfterTheMapsEndAPropStaysOnScreen) {
  battle->setMapEnd(1);
  // Shifted by -200, the 800 wide screen shows the stage from x 200 to 1000. The right prop must
  // end with its right edge at 1000, and the left one, dropped outside at 150, is brought in to
  // 200.
  battle->setMapView(-200.0f, 0.0f, 1.0f);
  Prop* right = drop(kToPlayer, 1000, 200);
  ASSERT_NE(right, nullptr);
  right->setVx(5.0f);
  Prop* left = drop(kToPlayer, 150, 200);
  ASSERT_NE(left, nullptr);
  left->setVx(-5.0f);
  run(0.5f);
  EXPECT_FLOAT_EQ(-200.0f + right->getX() + right->getContentSize().width, 800.0f);
  EXPECT_FLOAT_EQ(left->getX(), 200.0f);
}

TEST_F(PropTest, AnUntakenPropBlinksAwayAfterFiveSeconds) {
  Prop* prop = drop(kToPlayer, 400, 200);
  ASSERT_NE(prop, nullptr);
  const engine::RefPtr<Prop> held(prop);
  // This makes 294 frames of 17 ms, 4998 ms on the clock: the last moment before five seconds.
  run(4.9f);
  EXPECT_TRUE(inProps(prop));
  EXPECT_TRUE(prop->getDisplay()->isVisible());
  EXPECT_EQ(prop->getDisplay()->getNumberOfRunningActions(), 0u);
  int blinks = 0;
  bool shown = true;
  for (int i = 0; i < 200 && prop->getParent(); ++i) {
    run(1.0f / 60.0f);
    const bool now = prop->getDisplay()->isVisible();
    // Only the change from shown to hidden counts, so a blink lasting several frames is counted
    // once. Sampling once a frame is why the total is checked as a range.
    if (shown && !now)
      ++blinks;
    shown = now;
  }
  EXPECT_GE(blinks, 10);
  EXPECT_LE(blinks, 14);
  // Leaving the parent ended the loop; a few more frames let the battle's own list drop the prop
  // too.
  run(0.1f);
  EXPECT_EQ(prop->getParent(), nullptr);
  EXPECT_FALSE(inProps(prop));
}

TEST_F(PropTest, ASecondCollectionDoesNothingAndACollectedPropNeverVanishes) {
  // Far from the character, and no frame is run in this test, so the prop is still on its way when
  // it is collected again and told to vanish.
  Prop* prop = lying(kToPlayer, 2500, 200);
  ASSERT_NE(prop, nullptr);
  prop->geted();
  GameClock::advanceMillis(500);
  prop->geted();
  int pickups = 0;
  for (const std::string& path : sounds) pickups += path.find("dj_pickup") != std::string::npos;
  EXPECT_EQ(pickups, 1);
  prop->vanish(0.0f);
  prop->vanishEnd();
  EXPECT_EQ(prop->getDisplay()->getNumberOfRunningActions(), 0u);
  EXPECT_TRUE(prop->getDisplay()->isVisible());
  EXPECT_TRUE(inProps(prop));
}

TEST_F(PropTest, APropThatFallsOutOfTheLevelGoesBackToItsPool) {
  Prop* prop = drop(kToPlayer, -500, -300);  // nothing below it
  ASSERT_NE(prop, nullptr);
  const engine::RefPtr<Prop> held(prop);
  // Counted after the drop, while this prop is in use, so its return raises the count by exactly
  // one.
  const std::ptrdiff_t idle = DropElementSprite::_objecPool->getIdleCount("Prop_9601");
  prop->setVy(-1200.0f);
  run(2.0f / 60.0f);
  EXPECT_FALSE(inProps(prop));
  EXPECT_EQ(prop->getParent(), nullptr);
  EXPECT_EQ(DropElementSprite::_objecPool->getIdleCount("Prop_9601"), idle + 1);
}

// A prop still lying when the battle lets go of its actors goes back to the drop pool: left in
// use, the pool would keep it, its life in progress, long after its battle.
TEST_F(PropTest, APropLyingWhenTheBattleEndsGoesBackToItsPool) {
  // The presenter is registered for the whole process, so the test takes it out again at its end.
  BattlePools::registerPresenter(SpritePools::getInstance());
  Prop* prop = lying(kToPlayer, 400, 200);
  ASSERT_NE(prop, nullptr);
  run(0.1f);
  ASSERT_TRUE(inProps(prop));
  ASSERT_FALSE(DropElementSprite::_objecPool->isIdle(prop));
  battle->destroy(false);
  EXPECT_FALSE(inProps(prop));
  EXPECT_EQ(prop->getParent(), nullptr);
  EXPECT_TRUE(DropElementSprite::_objecPool->isIdle(prop));
  BattlePools::registerPresenter(nullptr);
}

// The pool hands out the prop returned last: a prop that blinked away and is dropped again in
// the same frame is the same object, its removal still queued. The flush must not take its new
// life off the list, or the battle's end would not put it back (found by the soak of seed 4).
TEST_F(PropTest, APropHandedOutAgainInTheFrameItLeftStaysListedOnce) {
  BattlePools::registerPresenter(SpritePools::getInstance());
  Prop* prop = lying(kToPlayer, 400, 200);
  ASSERT_NE(prop, nullptr);
  run(0.1f);
  // Puts the prop back into the pool at once, while the battle's list still waits for its next
  // frame. No frame may run before the second drop, or the queued removal would be done by then.
  prop->vanishEnd();
  ASSERT_TRUE(DropElementSprite::_objecPool->isIdle(prop));
  Prop* again = lying(kToPlayer, 600, 200);
  ASSERT_EQ(again, prop);
  run(0.1f);
  // Counting catches both mistakes: 0 if the queued removal took the new life off the list, 2 if
  // the prop was listed again beside its old entry.
  EXPECT_EQ(std::count(battle->getProps().begin(), battle->getProps().end(), prop), 1);
  battle->destroy(false);
  EXPECT_TRUE(DropElementSprite::_objecPool->isIdle(prop));
  BattlePools::registerPresenter(nullptr);
}

}  // namespace
