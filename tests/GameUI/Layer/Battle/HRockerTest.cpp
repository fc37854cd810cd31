// The battle's joystick: its rest state, the touches it takes, the pull it answers as a
// direction, and its way back to rest.
#include "GameUI/Layer/Battle/HRocker.h"

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/support/RunningScene.h"

namespace {

// The joystick stands at the scene's origin, so a touch's location is its point in the
// joystick's own space.
const engine::Vec2 kCentre(60.0f, 60.0f);
constexpr float kRadius = 60.0f;

class HRockerTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    rocker = HRocker::HRockerWithCenter(kCentre, kRadius, engine::Sprite::create(),
                                        engine::Sprite::create());
    ASSERT_NE(rocker, nullptr);
    show(rocker.get());
    frame();
  }

  engine::EventDispatcher* input() { return director->getEventDispatcher(); }
  // A touch goes down at the point and moves to another; one frame later.
  void drag(const engine::Vec2& from, const engine::Vec2& to, int id = 1) {
    input()->dispatchTouchBegan(id, from);
    input()->dispatchTouchMoved(id, to);
    frame();
  }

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
  EXPECT_EQ(rocker->getArrow()->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
  EXPECT_EQ(rocker->getArrow()->getResourceName(), HRocker::kArrowFile);
}

TEST_F(HRockerTest, MissingPicturesMakeNoJoystick) {
  EXPECT_EQ(HRocker::HRockerWithCenter(kCentre, kRadius, nullptr, engine::Sprite::create()),
            nullptr);
  EXPECT_EQ(HRocker::HRockerWithCenter(kCentre, kRadius, engine::Sprite::create(), nullptr),
            nullptr);
}

// Each case: where the touch is pulled to, the direction it gives and the pull point.
struct PullCase {
  const char* name;
  engine::Vec2 to;
  float direction;
  engine::Vec2 pulledTo;
};

class HRockerPullTest : public HRockerTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(HRockerPullTest, AnswersThePullWayInDegreesCounterClockwiseFromTheRight) {
  const PullCase& pull = GetParam();
  drag(kCentre, pull.to);
  EXPECT_NEAR(rocker->getDirection(), pull.direction, 1e-3f);
  EXPECT_NEAR(rocker->getCurrentPoint().x, pull.pulledTo.x, 1e-3f);
  EXPECT_NEAR(rocker->getCurrentPoint().y, pull.pulledTo.y, 1e-3f);
  EXPECT_NEAR(rocker->getArrow()->getRotation(), -pull.direction, 1e-3f)
      << "the arrow points the pull way";
}

INSTANTIATE_TEST_SUITE_P(
    Pulls, HRockerPullTest,
    ::testing::Values(PullCase{"Right", {90, 60}, 0.0f, {90, 60}},
                      PullCase{"Up", {60, 100}, 90.0f, {60, 100}},
                      PullCase{"Left", {20, 60}, 180.0f, {20, 60}},
                      PullCase{"Down", {60, 30}, 270.0f, {60, 30}},
                      PullCase{"UpAndLeft", {40, 80}, 135.0f, {40, 80}},
                      // Beyond the ring the pull stops at the radius.
                      PullCase{"FarRightIsHeldAtTheRadius", {400, 60}, 0.0f, {120, 60}},
                      PullCase{"FarDownAndRight", {460, -340}, 315.0f, {102.426f, 17.574f}},
                      PullCase{"AtTheCentre", {60, 60}, BattleJoystick::kAtRest, {60, 60}}),
    [](const ::testing::TestParamInfo<PullCase>& info) { return info.param.name; });

TEST_F(HRockerTest, ATouchStartingInTheSquareAroundItIsTakenFarOnesAreNot) {
  // The square reaches 200 units beyond the joystick's origin on the left and at the bottom
  // and 400 beyond it on the right and at the top.
  input()->dispatchTouchBegan(1, engine::Vec2(401.0f, 60.0f));
  EXPECT_EQ(rocker->getCurrentPoint(), kCentre) << "outside the square";
  input()->dispatchTouchEnded(1, engine::Vec2(401.0f, 60.0f));

  input()->dispatchTouchBegan(2, engine::Vec2(399.0f, 60.0f));
  EXPECT_EQ(rocker->getCurrentPoint(), engine::Vec2(120.0f, 60.0f))
      << "inside the square but far from the ring: pulled to the radius";
  EXPECT_TRUE(rocker->getArrow()->isVisible());
}

TEST_F(HRockerTest, OnlyTheFirstTouchDrivesTheKnob) {
  drag(kCentre, engine::Vec2(90.0f, 60.0f), 1);
  input()->dispatchTouchBegan(2, engine::Vec2(60.0f, 100.0f));
  input()->dispatchTouchMoved(2, engine::Vec2(60.0f, 30.0f));
  EXPECT_FLOAT_EQ(rocker->getDirection(), 0.0f);
  input()->dispatchTouchEnded(2, engine::Vec2(60.0f, 30.0f));
  EXPECT_FLOAT_EQ(rocker->getDirection(), 0.0f) << "another touch's end lets nothing go";
}

TEST_F(HRockerTest, TheKnobFollowsHalfWayEachFrame) {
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
  frames(40);
  EXPECT_EQ(rocker->getKnob()->getOpacity(), HRocker::kPulledOpacity);
  EXPECT_EQ(rocker->getBase()->getOpacity(), HRocker::kPulledOpacity);

  if (cancelled)
    input()->dispatchTouchCancelled(1, engine::Vec2(20.0f, 60.0f));
  else
    input()->dispatchTouchEnded(1, engine::Vec2(20.0f, 60.0f));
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

}  // namespace
