// The battle's joystick: its rest state, the touches it takes, the pull it answers as a
// direction, and its way back to rest.
#include "GameUI/Layer/Battle/HRocker.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/support/RunningScene.h"

namespace {

// The joystick stands at the scene's origin, so a touch's location is its point in the
// joystick's own space.
const engine::Vec2 kCentre(60.0f, 60.0f);
// Equal to both coordinates of kCentre, so the ring spans 0 to 120 on each axis and a full pull to
// the right ends at x = 120.
constexpr float kRadius = 60.0f;

// Fixture with one fixed joystick already shown and one frame old. Each test starts with no touch
// held.
class HRockerTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    // The two sprites are the knob and the ring, and a null result stops the set-up before
    // anything uses the pointer.
    rocker = HRocker::HRockerWithCenter(kCentre, kRadius, engine::Sprite::create(),
                                        engine::Sprite::create());
    ASSERT_NE(rocker, nullptr);
    show(rocker.get());
    frame();
  }

  engine::EventDispatcher* input() { return director->getEventDispatcher(); }
  // A touch goes down at the point and moves to another; one frame later.
  void drag(const engine::Vec2& from, const engine::Vec2& to, int id = 1) {
    // The touch is never ended here, so it is still held when drag returns. A test that wants a
    // second pull has to release or forget the first and pass a new id.
    input()->dispatchTouchBegan(id, from);
    input()->dispatchTouchMoved(id, to);
    frame();
  }

  // Holds a reference of its own, so the tests can go on reading the joystick whatever the scene
  // does with its children.
  engine::RefPtr<HRocker> rocker;
};

TEST_F(HRockerTest, RestsAtItsCentreWithBothPicturesDimmedAndTheArrowHidden) {
  EXPECT_EQ(rocker->getCentre(), kCentre);
  EXPECT_FLOAT_EQ(rocker->getRadius(), kRadius);
  EXPECT_EQ(rocker->getCurrentPoint(), kCentre);
  EXPECT_FLOAT_EQ(rocker->getDirection(), BattleJoystick::kAtRest);
  for (engine::Sprite* picture : {rocker->getKnob(), rocker->getBase()}) {
    EXPECT_EQ(picture->getParent(), rocker.get());
    EXPECT_EQ(picture->getPosition(), kCentre);
    EXPECT_EQ(picture->getOpacity(), HRocker::kRestOpacity);
  }
  EXPECT_EQ(rocker->getBase()->getTag(), 88);
  ASSERT_NE(rocker->getArrow(), nullptr);
  EXPECT_FALSE(rocker->getArrow()->isVisible());
  // The anchor is the middle of the left edge, so turning the arrow swings it about its tail and
  // an unturned arrow points right, which is direction 0.
  EXPECT_EQ(rocker->getArrow()->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
  EXPECT_EQ(rocker->getArrow()->getResourceName(), HRocker::kArrowFile);
}

TEST_F(HRockerTest, MissingPicturesMakeNoJoystick) {
  // One picture is missing at a time, which shows that either one alone is enough to refuse.
  EXPECT_EQ(HRocker::HRockerWithCenter(kCentre, kRadius, nullptr, engine::Sprite::create()),
            nullptr);
  EXPECT_EQ(HRocker::HRockerWithCenter(kCentre, kRadius, engine::Sprite::create(), nullptr),
            nullptr);
}

// Each case: where the touch is pulled to, the direction it gives, the pull point and how far
// the knob is pulled.
struct PullCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  engine::Vec2 to;
  float direction;
  // The same as the touch point inside the ring, otherwise the point on the ring's edge along the
  // same line from the centre.
  engine::Vec2 pulledTo;
  // Distance from the centre to pulledTo, and so never more than kRadius.
  float velocity;
};

// HRockerTest already brings in the test base class, so only the parameter interface is added
// here.
class HRockerPullTest : public HRockerTest, public ::testing::WithParamInterface<PullCase> {};

// The drag starts exactly on the centre, so the whole offset comes from the move. The results are
// compared with a tolerance because angles and diagonal lengths are rounded.
TEST_P(HRockerPullTest, AnswersThePullWayInDegreesCounterClockwiseFromTheRight) {
  const PullCase& pull = GetParam();
  drag(kCentre, pull.to);
  EXPECT_NEAR(rocker->getDirection(), pull.direction, 1e-3f);
  EXPECT_NEAR(rocker->getCurrentPoint().x, pull.pulledTo.x, 1e-3f);
  EXPECT_NEAR(rocker->getCurrentPoint().y, pull.pulledTo.y, 1e-3f);
  // The sign flips because a node's rotation grows clockwise while the direction grows
  // counter-clockwise: a pull up is direction 90 and rotation -90.
  EXPECT_NEAR(rocker->getArrow()->getRotation(), -pull.direction, 1e-3f)
      << "the arrow points the pull way";
  EXPECT_NEAR(rocker->getVelocity(), pull.velocity, 1e-3f);
}

// UpAndLeft is an offset of (-20, 20), whose length is the root of 800, or 28.284. FarDownAndRight
// is (400, -400), cut to length 60: each part becomes 60 * 0.7071 = 42.426, giving (60 + 42.426,
// 60 - 42.426) = (102.426, 17.574).
INSTANTIATE_TEST_SUITE_P(
    Pulls, HRockerPullTest,
    ::testing::Values(PullCase{"Right", {90, 60}, 0.0f, {90, 60}, 30.0f},
                      PullCase{"Up", {60, 100}, 90.0f, {60, 100}, 40.0f},
                      PullCase{"Left", {20, 60}, 180.0f, {20, 60}, 40.0f},
                      PullCase{"Down", {60, 30}, 270.0f, {60, 30}, 30.0f},
                      PullCase{"UpAndLeft", {40, 80}, 135.0f, {40, 80}, 28.284f},
                      // Beyond the ring the pull stops at the radius.
                      PullCase{"FarRightIsHeldAtTheRadius", {400, 60}, 0.0f, {120, 60}, kRadius},
                      PullCase{
                          "FarDownAndRight", {460, -340}, 315.0f, {102.426f, 17.574f}, kRadius},
                      PullCase{"AtTheCentre", {60, 60}, BattleJoystick::kAtRest, {60, 60}, 0.0f}),
    [](const ::testing::TestParamInfo<PullCase>& info) { return info.param.name; });

TEST_F(HRockerTest, ATouchStartingInTheSquareAroundItIsTakenFarOnesAreNot) {
  // The square reaches 200 units beyond the joystick's origin on the left and at the bottom
  // and 400 beyond it on the right and at the top.
  input()->dispatchTouchBegan(1, engine::Vec2(401.0f, 60.0f));
  EXPECT_EQ(rocker->getCurrentPoint(), kCentre) << "outside the square";
  input()->dispatchTouchEnded(1, engine::Vec2(401.0f, 60.0f));

  // No move and no frame follow, so the touch going down must set the pull by itself. The offset
  // of 339 is cut to 60, which puts the point at x = 120.
  input()->dispatchTouchBegan(2, engine::Vec2(399.0f, 60.0f));
  EXPECT_EQ(rocker->getCurrentPoint(), engine::Vec2(120.0f, 60.0f))
      << "inside the square but far from the ring: pulled to the radius";
  EXPECT_TRUE(rocker->getArrow()->isVisible());
}

TEST_F(HRockerTest, OnlyTheFirstTouchDrivesTheKnob) {
  drag(kCentre, engine::Vec2(90.0f, 60.0f), 1);
  // Were the second touch taken, the direction would turn to 90 here and to 270 after its move; it
  // has to stay at the first touch's 0.
  input()->dispatchTouchBegan(2, engine::Vec2(60.0f, 100.0f));
  input()->dispatchTouchMoved(2, engine::Vec2(60.0f, 30.0f));
  EXPECT_FLOAT_EQ(rocker->getDirection(), 0.0f);
  input()->dispatchTouchEnded(2, engine::Vec2(60.0f, 30.0f));
  EXPECT_FLOAT_EQ(rocker->getDirection(), 0.0f) << "another touch's end lets nothing go";
}

TEST_F(HRockerTest, TheKnobFollowsHalfWayEachFrame) {
  // The knob starts at x = 60 and covers half the remaining gap each frame: 60 to 80 on the first,
  // 80 to 90 on the second.
  drag(kCentre, engine::Vec2(100.0f, 60.0f));
  // The frame of the drag moved it once.
  EXPECT_FLOAT_EQ(rocker->getKnob()->getPositionX(), 80.0f);
  frame();
  EXPECT_FLOAT_EQ(rocker->getKnob()->getPositionX(), 90.0f);
  EXPECT_EQ(rocker->getBase()->getPosition(), kCentre) << "the ring stays";
}

// Lifting the touch and the system cancelling it both let go of the knob.
class HRockerReleaseTest : public HRockerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HRockerReleaseTest, LettingGoBringsTheKnobBackToRest) {
  const bool cancelled = GetParam();
  drag(kCentre, engine::Vec2(20.0f, 60.0f));
  // With the frame inside drag that makes 41 halvings of a 40 unit gap, so the knob has as good as
  // arrived. Opacity is checked only after the wait, which leaves open how fast it changes.
  frames(40);
  EXPECT_EQ(rocker->getKnob()->getOpacity(), HRocker::kPulledOpacity);
  EXPECT_EQ(rocker->getBase()->getOpacity(), HRocker::kPulledOpacity);

  if (cancelled)
    input()->dispatchTouchCancelled(1, engine::Vec2(20.0f, 60.0f));
  else
    input()->dispatchTouchEnded(1, engine::Vec2(20.0f, 60.0f));
  // Read before any frame runs: direction and arrow must reset in the release itself, while the
  // knob gets the next 40 frames to travel back.
  EXPECT_FLOAT_EQ(rocker->getDirection(), BattleJoystick::kAtRest);
  EXPECT_FALSE(rocker->getArrow()->isVisible());
  frames(40);
  EXPECT_NEAR(rocker->getKnob()->getPositionX(), kCentre.x, 1e-3f);
  EXPECT_EQ(rocker->getKnob()->getOpacity(), HRocker::kRestOpacity);
  EXPECT_EQ(rocker->getBase()->getOpacity(), HRocker::kRestOpacity);

  drag(kCentre, engine::Vec2(60.0f, 100.0f), 2);
  EXPECT_FLOAT_EQ(rocker->getDirection(), 90.0f) << "a new touch is taken";
}

INSTANTIATE_TEST_SUITE_P(EndedOrCancelled, HRockerReleaseTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Cancelled" : "Lifted";
                         });

// Turned off, the joystick takes no touch and its knob stands; a touch it tracked is let go,
// since its end would not arrive. Turned on again (twice makes no difference) it works as before.
TEST_F(HRockerTest, InactiveItTakesNoTouchAndLetsGoOfTheOneItTracked) {
  drag(kCentre, engine::Vec2(100.0f, 60.0f));
  rocker->Inactive();
  EXPECT_FALSE(rocker->isActive());
  EXPECT_FLOAT_EQ(rocker->getDirection(), BattleJoystick::kAtRest);
  EXPECT_EQ(rocker->getTouchId(), HRocker::kNoTouch);
  EXPECT_FALSE(rocker->getArrow()->isVisible());
  // Read after Inactive(), so the check below covers only the frame that drag runs, not what
  // switching off does to the knob.
  const float knobX = rocker->getKnob()->getPositionX();
  drag(kCentre, engine::Vec2(60.0f, 100.0f), 2);
  EXPECT_FLOAT_EQ(rocker->getDirection(), BattleJoystick::kAtRest) << "no touch is taken";
  EXPECT_FLOAT_EQ(rocker->getKnob()->getPositionX(), knobX) << "the knob step is off";
  // Ends the refused touch so that it is not still down when the joystick is turned on again.
  input()->dispatchTouchEnded(2, engine::Vec2(60.0f, 100.0f));

  rocker->Active();
  rocker->Active();
  EXPECT_TRUE(rocker->isActive());
  drag(kCentre, engine::Vec2(60.0f, 100.0f), 3);
  EXPECT_FLOAT_EQ(rocker->getDirection(), 90.0f);
  const float knobY = rocker->getKnob()->getPositionY();
  frame();
  // The pull point is at y = 100. From a knob at 80, one step gives 90, but a step registered
  // twice by the double Active() would give 95.
  EXPECT_FLOAT_EQ(rocker->getKnob()->getPositionY(), knobY + (100.0f - knobY) * 0.5f)
      << "one knob step a frame, not two";
}

TEST_F(HRockerTest, CleanTouchsForgetsTheTouchAndPutsTheKnobBackToRest) {
  drag(kCentre, engine::Vec2(100.0f, 60.0f));
  rocker->cleanTouchs();
  EXPECT_FLOAT_EQ(rocker->getDirection(), BattleJoystick::kAtRest);
  EXPECT_FLOAT_EQ(rocker->getVelocity(), 0.0f);
  EXPECT_FALSE(rocker->getArrow()->isVisible());
  // Touch 1 is still down as far as the dispatcher knows. If the joystick still tracked it, this
  // move would give direction 270.
  input()->dispatchTouchMoved(1, engine::Vec2(60.0f, 30.0f));
  EXPECT_FLOAT_EQ(rocker->getDirection(), BattleJoystick::kAtRest) << "the old touch is forgotten";
  drag(kCentre, engine::Vec2(60.0f, 100.0f), 2);
  EXPECT_FLOAT_EQ(rocker->getDirection(), 90.0f) << "a new touch is taken";
}

// A floating joystick: hidden at rest, it comes to the first touch inside its square and is
// hidden again when that touch lifts, is cancelled or is forgotten.
class HRockerFollowTest : public HRockerTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // The fixed joystick from the base set-up stands at the same origin with the same square, so it
  // is turned off to leave the touches to the floating one.
  void SetUp() override {
    HRockerTest::SetUp();
    floating = HRocker::HRockerWithCenter(kCentre, kRadius, engine::Sprite::create(),
                                          engine::Sprite::create(), true);
    ASSERT_NE(floating, nullptr);
    rocker->Inactive();
    show(floating.get());
    frame();
  }
  // Shown and hidden are separate checks because the negation of either would also pass with just
  // one of the two pictures visible.
  bool picturesShown() const {
    return floating->getKnob()->isVisible() && floating->getBase()->isVisible();
  }
  bool picturesHidden() const {
    return !floating->getKnob()->isVisible() && !floating->getBase()->isVisible();
  }

  engine::RefPtr<HRocker> floating;
};

// The parameter names the way the touch ends. Tests of this fixture written with TEST_F have no
// parameter and must not call GetParam().
TEST_P(HRockerFollowTest, ComesToTheFirstTouchAndHidesWhenItEnds) {
  EXPECT_TRUE(floating->isFollow());
  // At rest the centre reads as zero, not as the kCentre it was made with.
  EXPECT_EQ(floating->getCentre(), engine::Vec2::ZERO);
  EXPECT_TRUE(picturesHidden());
  EXPECT_FLOAT_EQ(floating->getDirection(), BattleJoystick::kAtRest);

  const engine::Vec2 down(150.0f, 120.0f);
  input()->dispatchTouchBegan(1, down);
  EXPECT_EQ(floating->getCentre(), down) << "the stick comes to the touch";
  EXPECT_EQ(floating->getBase()->getPosition(), down);
  EXPECT_EQ(floating->getKnob()->getPosition(), down);
  EXPECT_TRUE(picturesShown());
  // The centre has just moved under the finger, so the offset is zero and there is no direction
  // yet.
  EXPECT_FLOAT_EQ(floating->getDirection(), BattleJoystick::kAtRest) << "not pulled yet";
  // The offset is 80 straight down, cut to 60, so the pull point stops at y = 120 - 60 = 60.
  input()->dispatchTouchMoved(1, engine::Vec2(150.0f, 40.0f));
  EXPECT_FLOAT_EQ(floating->getDirection(), 270.0f);
  EXPECT_EQ(floating->getCurrentPoint(), engine::Vec2(150.0f, 60.0f)) << "held at the radius";

  // Copied into a string so that the comparisons below look at the text and not at pointers.
  const std::string end = GetParam();
  if (end == "lifted")
    input()->dispatchTouchEnded(1, engine::Vec2(150.0f, 40.0f));
  else if (end == "cancelled")
    input()->dispatchTouchCancelled(1, engine::Vec2(150.0f, 40.0f));
  else
    floating->cleanTouchs();
  EXPECT_TRUE(picturesHidden());
  EXPECT_FLOAT_EQ(floating->getDirection(), BattleJoystick::kAtRest);
  EXPECT_EQ(floating->getTouchId(), HRocker::kNoTouch);

  // In the forgotten case touch 1 was never ended, yet the next touch must still be taken.
  input()->dispatchTouchBegan(2, engine::Vec2(30.0f, 20.0f));
  EXPECT_EQ(floating->getCentre(), engine::Vec2(30.0f, 20.0f)) << "the next touch moves it again";
  EXPECT_TRUE(picturesShown());
}

INSTANTIATE_TEST_SUITE_P(Ends, HRockerFollowTest,
                         ::testing::Values("lifted", "cancelled", "forgotten"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

// Follow mode switched after the joystick was made: on, a held pull is let go and the stick
// floats; off, it rests fixed at the centre it was made with.
TEST_F(HRockerFollowTest, SwitchedOnItLetsGoAndFloatsSwitchedOffItRestsAtItsOwnCentre) {
  // The two joysticks swap roles: the fixed one from the base set-up is the one switched here, and
  // the floating one must not compete for its touches.
  floating->Inactive();
  rocker->Active();
  drag(kCentre, engine::Vec2(200.0f, 60.0f), 4);
  ASSERT_FLOAT_EQ(rocker->getDirection(), 0.0f);

  rocker->setFollow(true);
  EXPECT_TRUE(rocker->isFollow());
  EXPECT_EQ(rocker->getTouchId(), HRocker::kNoTouch) << "the pull is let go";
  EXPECT_FLOAT_EQ(rocker->getDirection(), BattleJoystick::kAtRest);
  EXPECT_EQ(rocker->getCentre(), engine::Vec2::ZERO);
  EXPECT_FALSE(rocker->getKnob()->isVisible());
  EXPECT_FALSE(rocker->getBase()->isVisible());
  const engine::Vec2 down(150.0f, 120.0f);
  input()->dispatchTouchBegan(5, down);
  EXPECT_EQ(rocker->getCentre(), down) << "it comes to the touch";
  EXPECT_TRUE(rocker->getBase()->isVisible());
  input()->dispatchTouchEnded(5, down);

  rocker->setFollow(false);
  EXPECT_FALSE(rocker->isFollow());
  // The centre has been zero and then the touch point since the switch, so the one given at
  // creation has to be kept apart from the current one.
  EXPECT_EQ(rocker->getCentre(), kCentre);
  EXPECT_EQ(rocker->getCurrentPoint(), kCentre);
  for (engine::Sprite* picture : {rocker->getKnob(), rocker->getBase()}) {
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->getPosition(), kCentre);
  }
  // Measured from kCentre this pull is straight up. From the last floating centre, (150, 120), it
  // would come out near 138 degrees.
  drag(kCentre, engine::Vec2(60.0f, 200.0f), 6);
  EXPECT_FLOAT_EQ(rocker->getDirection(), 90.0f) << "pulled from its own centre again";
}

TEST_F(HRockerFollowTest, ATouchOutsideItsSquareDoesNotBringIt) {
  // One unit past the right edge at 400, with y well inside, so x alone decides.
  input()->dispatchTouchBegan(1, engine::Vec2(401.0f, 100.0f));
  EXPECT_TRUE(picturesHidden());
  EXPECT_EQ(floating->getCentre(), engine::Vec2::ZERO);
}

}  // namespace
