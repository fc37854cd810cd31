// The battle's fire button in a running battle of stage 11: held, it keeps the character's fire
// scheduled until its touch ends, wherever and however it ends; its highlight and click
// effects; the arm it aims in hand-aim mode and its face; and a held fire that never outlives
// the button or the battle.
#include "GameUI/Layer/Battle/GameButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameUI/Sprite/Role/UserRoleBattle.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using user_role_battle::UserRoleBattleTest;

// The button stands here in the scene; its ring is 100 x 100 around it.
const engine::Vec2 kAt(600.0f, 120.0f);
constexpr float kRadius = 50.0f;
constexpr float kFrame = 1.0f / 60.0f;

// For the stop cases below: their functions are written outside the fixture and cannot use its
// members.
GameService* battle() {
  return GameService::getInstance();
}

// No image is loaded; the size is set by hand, since the tests need the picture only for its
// measures and tint.
engine::Sprite* pictureOfSize(float side) {
  engine::Sprite* picture = engine::Sprite::create();
  picture->setContentSize(engine::Size(side, side));
  return picture;
}

// The fixture adds a scene with the fire button to the running battle it inherits. Tests send
// touches through the event dispatcher, the way real input reaches the button, and then read the
// result on both sides: the highlight, face and touch id on the button, the fire flags on the
// battle and the aim on the character.
class GameButtonTest : public UserRoleBattleTest {
 protected:
  void SetUp() override {
    UserRoleBattleTest::SetUp();
    engine::GLView* view = engine::GLView::create("test");
    view->setFrameSize(800, 480);
    // The design size equals the frame size, so nothing is scaled and the touch points can be
    // given in scene units.
    view->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::EXACT_FIT);
    director()->setOpenGLView(view);
    scene = engine::Scene::create();
    director()->runWithScene(scene.get());
    // The button is made around the origin and then moved to `kAt`, so `at` can give touches as
    // offsets from the ring's centre. The last argument is the battle's method that a held button
    // fires.
    button = GameButton::GameButtonWithCenter(engine::Vec2::ZERO, kRadius, pictureOfSize(60.0f),
                                              pictureOfSize(100.0f), false, &GameService::userAtt);
    ASSERT_NE(button, nullptr);
    button->setPosition(kAt);
    scene->addChild(button.get());
    frame();
  }

  static engine::Director* director() { return engine::Director::getInstance(); }
  static engine::EventDispatcher* input() { return director()->getEventDispatcher(); }
  static void frame() { director()->mainLoop(kFrame); }
  static void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  // A touch of the button's space, in the scene.
  static engine::Vec2 at(float x, float y) { return kAt + engine::Vec2(x, y); }
  // True only while both flags are set. Its opposite would already hold with one of them cleared,
  // so the tests of a release check each flag on its own.
  static bool firing() { return game()->isFireHeld() && game()->getAttButtonClicked(); }
  int visibleEffects() const {
    int visible = 0;
    for (const auto& effect : button->getClickEffects()) visible += effect->isVisible() ? 1 : 0;
    return visible;
  }

  engine::RefPtr<engine::Scene> scene;
  // This reference keeps the button alive when a test takes it out of the scene.
  engine::RefPtr<GameButton> button;
};

TEST_F(GameButtonTest, IsMadeAtRestWithSixHiddenClickEffects) {
  // The node is far larger than its ring, so the content size does not tell which touches it
  // takes: one 51 beside the centre is refused.
  EXPECT_EQ(button->getContentSize(), engine::Size(1280.0f, 720.0f));
  EXPECT_EQ(button->getBackground()->getTag(), GameButton::kBackgroundTag);
  EXPECT_EQ(button->getTouchId(), GameButton::kNoTouch);
  EXPECT_TRUE(button->isActive());
  ASSERT_EQ(button->getClickEffects().size(), 6u);
  EXPECT_EQ(visibleEffects(), 0);
  EXPECT_FALSE(firing());
  // Without a method to fire, or without the first picture, no button is made, and the caller has
  // to expect null.
  EXPECT_EQ(GameButton::GameButtonWithCenter(engine::Vec2::ZERO, kRadius, pictureOfSize(60.0f),
                                             pictureOfSize(100.0f), false, nullptr),
            nullptr);
  EXPECT_EQ(GameButton::GameButtonWithCenter(engine::Vec2::ZERO, kRadius, nullptr,
                                             pictureOfSize(100.0f), false, &GameService::userAtt),
            nullptr);
}

// How the held touch ends: lifted on the ring, lifted after sliding off it, or cancelled.
class GameButtonEndTest : public GameButtonTest,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(GameButtonEndTest, HeldItFiresEveryFrameUntilItsTouchEnds) {
  input()->dispatchTouchBegan(1, at(10.0f, -10.0f));
  // The fire starts with the press itself; no frame has run yet.
  EXPECT_TRUE(firing());
  EXPECT_TRUE(button->isHighlighted());
  EXPECT_EQ(button->getFace()->getColor(), GameButton::kHighlightTint);
  EXPECT_EQ(button->getBackground()->getColor(), GameButton::kHighlightTint);
  frames(5);
  EXPECT_TRUE(firing()) << "across frames";

  const std::string end = GetParam();
  // The far point is about 201 from the centre, well off the ring of radius 50. The button must
  // keep following a touch that began on it, or lifting the finger out there would leave the fire
  // running.
  const engine::Vec2 last = end == "LiftedOnTheRing" ? at(10.0f, 0.0f) : at(180.0f, 90.0f);
  input()->dispatchTouchMoved(1, last);
  if (end == "Cancelled")
    input()->dispatchTouchCancelled(1, last);
  else
    input()->dispatchTouchEnded(1, last);
  EXPECT_FALSE(game()->isFireHeld());
  EXPECT_FALSE(game()->getAttButtonClicked());
  EXPECT_FALSE(button->isHighlighted());
  EXPECT_EQ(button->getFace()->getColor(), engine::Color3B(255, 255, 255));
  EXPECT_EQ(button->getTouchId(), GameButton::kNoTouch);
  EXPECT_EQ(button->getCurrentPoint(), engine::Vec2::ZERO);
}

INSTANTIATE_TEST_SUITE_P(Ends, GameButtonEndTest,
                         ::testing::Values("LiftedOnTheRing", "LiftedOffTheRing", "Cancelled"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

TEST_F(GameButtonTest, ATouchOffTheRingIsNotTakenAndASecondTouchChangesNothing) {
  input()->dispatchTouchBegan(1, at(51.0f, 0.0f));
  EXPECT_FALSE(firing()) << "beside the ring";
  input()->dispatchTouchEnded(1, at(51.0f, 0.0f));

  input()->dispatchTouchBegan(2, at(0.0f, 0.0f));
  // Both touches are on the ring, the second about 28 from its centre, so it is refused only
  // because touch 2 is already held. Were it taken, its end would stop the fire while the first
  // finger is still down.
  input()->dispatchTouchBegan(3, at(20.0f, 20.0f));
  input()->dispatchTouchEnded(3, at(20.0f, 20.0f));
  EXPECT_TRUE(firing()) << "the second touch's end lets nothing go";
  EXPECT_EQ(button->getTouchId(), 2);
}

TEST_F(GameButtonTest, EachPressPlaysAFreeClickEffectAndNoneWhenAllSixPlay) {
  // No frame runs between the presses, so no effect can end and become free. The count goes from 1
  // to 6 and stays there on the seventh press, which finds none to play.
  for (int press = 1; press <= 7; ++press) {
    input()->dispatchTouchBegan(press, at(0.0f, 0.0f));
    input()->dispatchTouchEnded(press, at(0.0f, 0.0f));
    EXPECT_EQ(visibleEffects(), press < 6 ? press : 6) << "press " << press;
  }
  // 120 frames are 2 s, long enough for the effects to finish; the press after them shows that a
  // played effect can be used again.
  frames(120);
  EXPECT_EQ(visibleEffects(), 0) << "each hides when its movement ends";
  input()->dispatchTouchBegan(8, at(0.0f, 0.0f));
  EXPECT_EQ(visibleEffects(), 1);
}

// Each case: the touch's height over the ring's centre and the arm's angle it gives.
struct ArmCase {
  float aboveCentre;
  float angle;
};

TEST(GameButtonArmTest, TheArmAngleFollowsTheTouchsHeightWithinItsTurn) {
  // The values fit 0.618 degrees for each unit of height: 50 below gives 30.9, and 50 above gives
  // -30.9, which becomes 329.1. At 200 below the result would be 123.6 and is held at 90; at 200
  // above it is held at -90, which becomes 270. 145 below gives 89.61, just inside the limit.
  const ArmCase cases[] = {
      {0.0f, 0.0f},      {-50.0f, 30.9f},  // below the centre: the arm turns up
      {50.0f, 329.1f},                     // above: a negative angle made positive
      {-200.0f, 90.0f},                    // above 90: held at 90
      {200.0f, 270.0f},                    // below -90: straight down
      {-145.0f, 89.61f},
  };
  for (const ArmCase& c : cases)
    EXPECT_NEAR(GameButton::armAngle(c.aboveCentre, 0.0f), c.angle, 1e-2f) << c.aboveCentre;
  // Only the height above the centre counts: 150 - 100 is 50, so the angle equals that of the case
  // with 50 above.
  EXPECT_NEAR(GameButton::armAngle(150.0f, 100.0f), 329.1f, 1e-2f) << "from the centre's height";
}

TEST_F(GameButtonTest, InHandAimModeTheTouchAimsTheArmAndItsEndGivesTheAimBack) {
  role->setHandAiming(true);
  // Automatic aim off and an arm at 45 are values the press has to change, so the two checks after
  // it cannot pass by chance.
  role->setAutoAiming(false);
  role->setTargetArmRotation(45.0f);
  input()->dispatchTouchBegan(1, at(0.0f, 0.0f));
  EXPECT_TRUE(role->getAutoAiming());
  EXPECT_FLOAT_EQ(role->getTargetArmRotation(), 0.0f);
  // The touch has left the ring, at about 54 from the centre, and still aims. 50 below the centre
  // gives the 30.9 degrees; the 20 to the side plays no part in them.
  input()->dispatchTouchMoved(1, at(20.0f, -50.0f));
  EXPECT_FALSE(role->getAutoAiming());
  EXPECT_NEAR(role->getTargetArmRotation(), 30.9f, 1e-2f);
  // The end must undo both changes, or the character would keep the last hand-given angle and stay
  // out of automatic aim.
  input()->dispatchTouchEnded(1, at(20.0f, -50.0f));
  EXPECT_TRUE(role->getAutoAiming());
  EXPECT_FLOAT_EQ(role->getTargetArmRotation(), 0.0f);
}

TEST_F(GameButtonTest, WithoutHandAimTheTouchLeavesTheArmAlone) {
  role->setAutoAiming(true);
  // The same move as in hand-aim mode would turn the arm to 30.9, so an unchanged 45 shows that
  // the button wrote nothing.
  role->setTargetArmRotation(45.0f);
  input()->dispatchTouchBegan(1, at(0.0f, 0.0f));
  input()->dispatchTouchMoved(1, at(20.0f, -50.0f));
  input()->dispatchTouchEnded(1, at(20.0f, -50.0f));
  EXPECT_TRUE(role->getAutoAiming());
  EXPECT_FLOAT_EQ(role->getTargetArmRotation(), 45.0f);
}

// The face follows the pull only while the battle's character aims by hand.
TEST_F(GameButtonTest, TheFaceFollowsThePullOnlyInHandAimMode) {
  const struct {
    const char* name;
    bool withCharacter;
    bool handAiming;
    float faceX;
  } cases[] = {{"hand aim", true, true, 22.5f},
               {"automatic aim", true, false, 0.0f},
               {"no character", false, true, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // In the case without a character the role still has hand aim on, but the battle no longer
    // refers to it. The face staying put shows that the button asks the battle's character and
    // copes with there being none.
    role->setHandAiming(c.handAiming);
    game()->setUserRole(c.withCharacter ? role.get() : nullptr);
    input()->dispatchTouchBegan(1, at(0.0f, 0.0f));
    input()->dispatchTouchMoved(1, at(30.0f, 0.0f));
    frames(2);
    // Two frames after a pull of 30 the face stands at 22.5, short of the finger.
    EXPECT_FLOAT_EQ(button->getFace()->getPositionX(), c.faceX);
    EXPECT_FLOAT_EQ(button->getFace()->getPositionY(), 0.0f);
    input()->dispatchTouchEnded(1, at(30.0f, 0.0f));
    // The face needs some frames to come back, and the next case relies on finding it at rest.
    frames(20);
    EXPECT_NEAR(button->getFace()->getPositionX(), 0.0f, 1e-3f) << "back to rest";
  }
  // The last case left the battle without a character, so the role is put back before the test
  // ends.
  game()->setUserRole(role.get());
}

// Each case: what happens while the fire button is held.
struct StopCase {
  const char* name;
  // Called while the touch is held. It is given the button, which only the cases that act on the
  // button itself use.
  std::function<void(GameButton&)> happen;
};

class GameButtonStopTest : public GameButtonTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(GameButtonStopTest, AHeldFireNeverOutlivesItsButtonOrItsBattle) {
  input()->dispatchTouchBegan(1, at(0.0f, 0.0f));
  // Without a fire that really runs, each check after the event would pass without proving
  // anything.
  ASSERT_TRUE(firing());
  GetParam().happen(*button);
  // Checked before any frame runs: the event itself has to stop the fire, not a later update.
  EXPECT_FALSE(game()->isFireHeld());
  EXPECT_FALSE(game()->getAttButtonClicked());
  frames(3);
  EXPECT_FALSE(game()->isFireHeld()) << "nothing schedules it again";
  // The finger is lifted only after the stop, as a player would do it. This late end must be
  // harmless even when the button has left the scene or the battle is gone.
  input()->dispatchTouchEnded(1, at(0.0f, 0.0f));
  EXPECT_FALSE(game()->isFireHeld());
}

// Five cases stop the fire from the battle's side and two from the button's. The functions are
// made when the tests are registered, before a battle runs, so they look the battle up only when
// called.
INSTANTIATE_TEST_SUITE_P(
    Stops, GameButtonStopTest,
    ::testing::Values(StopCase{"ThePause", [](GameButton&) { battle()->setPause(true, true); }},
                      StopCase{"TheWin", [](GameButton&) { battle()->showWin(); }},
                      StopCase{"TheLoss", [](GameButton&) { battle()->showResurrectionDialog(); }},
                      StopCase{"TheSectionChange", [](GameButton&) { battle()->nextLCross(10); }},
                      StopCase{"LeavingTheBattle", [](GameButton&) { battle()->destroy(true); }},
                      StopCase{"TheButtonLeavingTheScreen",
                               [](GameButton& held) { held.removeFromParent(); }},
                      StopCase{"TheButtonTurnedOff", [](GameButton& held) { held.Inactive(); }}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST_F(GameButtonTest, APressWithoutARunningBattleFiresNothing) {
  game()->setPause(true, true);
  input()->dispatchTouchBegan(1, at(0.0f, 0.0f));
  EXPECT_FALSE(game()->isFireHeld()) << "paused";
  // The highlight depends on the touch alone and the fire also on a running battle, so the two can
  // differ.
  EXPECT_TRUE(button->isHighlighted()) << "the button still answers the touch";
  input()->dispatchTouchEnded(1, at(0.0f, 0.0f));
  game()->destroy(true);
  input()->dispatchTouchBegan(2, at(0.0f, 0.0f));
  EXPECT_FALSE(game()->isFireHeld()) << "no battle";
  // A press without a battle must not be remembered and fired on a later frame either.
  frames(3);
  EXPECT_FALSE(game()->isFireHeld());
}

}  // namespace
