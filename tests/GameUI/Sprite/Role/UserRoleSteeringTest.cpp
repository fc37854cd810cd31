// The battle's joystick steers the player's character through the frames of a real battle of
// stage 11 (its screens read from the package): a pull turns and walks the character, and
// walking away from its facing with the fire button held is the slow backwards walk.
#include <gtest/gtest.h>

#include "Dao/CrossInfoDao.h"
#include "GameUI/Layer/Battle/HRocker.h"
#include "GameUI/Presenter/BattleScreensPresenter.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/GunInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Util/GameClock.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/screenfile/ScreenFileFixture.h"

namespace {

// Stage 11's first section.
constexpr int kStage11Section = 110;
constexpr int kPullTouch = 1;

GameService* game() {
  return GameService::getInstance();
}

class UserRoleSteeringTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    // The loading screen would otherwise migrate the save and restart at the logo.
    DataBaseService::getInstance()->upDateVersion();
    GameClock::setFixedMillis(1000000);
    BattleScenePresenter::registerPresenter(BattleScreensPresenter::getInstance());
    stage = engine::makeRef<CrossInfo>();
    stage->setId(11);
    stage->setBcrossId(1);
    stage->setCrossType(CROSS_TYPE_STORY);
    game()->setCrossInfo(stage.get());
    game()->setCrossmapInfo(CrossInfoDao::getInstance()->findCrossmapInfoByID(kStage11Section));
    game()->startGame(false);
    for (int i = 0; i < 200 && !game()->getGameing(); ++i) frame();
    ASSERT_TRUE(game()->getGameing());
    // The character lands on the ground first.
    frames(30);
    role = UserRole::inBattle();
    ASSERT_TRUE(role);
    ASSERT_EQ(role->getCollidingTypeY(), TerrainContact::kStanding);
  }
  void TearDown() override {
    game()->setAttButtonClicked(false);
    game()->destroy(true);
    BattleScenePresenter::registerPresenter(nullptr);
    GameClock::useSystemClock();
    ScreenFileFixture::TearDown();
  }

  // Holds a touch on the joystick pulled by the offset from its knob's resting place.
  void pull(const engine::Vec2& offset) {
    auto* rocker = dynamic_cast<HRocker*>(game()->getJoystick());
    ASSERT_TRUE(rocker);
    const engine::Vec2 knob = rocker->convertToWorldSpace(rocker->getCentre());
    director->getEventDispatcher()->dispatchTouchBegan(kPullTouch, knob + offset);
  }
  void letGo() {
    auto* rocker = dynamic_cast<HRocker*>(game()->getJoystick());
    ASSERT_TRUE(rocker);
    director->getEventDispatcher()->dispatchTouchEnded(
        kPullTouch, rocker->convertToWorldSpace(rocker->getCentre()));
  }

  // The hero action of the gun in hand, which chooses the set of movements.
  int heroAction() const { return role->getGun()->getGunInfo()->getHeroAction(); }

  engine::RefPtr<CrossInfo> stage;
  UserRole* role = nullptr;
};

TEST_F(UserRoleSteeringTest, AHeldPullWalksTheCharacterItsWayAndLettingGoStandsItStill) {
  struct Case {
    const char* what;
    engine::Vec2 pull;
    float facing;
    int state;
    float step;  // of x in one frame
  };
  const float speed = role->getBaseMoveSpeed();
  const Case cases[] = {
      {"right and a little down", engine::Vec2(40.0f, -5.0f), 1.0f, UserRole::kWalkingRight, speed},
      {"straight right", engine::Vec2(40.0f, 0.0f), 1.0f, UserRole::kWalkingRight, speed},
      {"left", engine::Vec2(-40.0f, 5.0f), -1.0f, UserRole::kWalkingLeft, -speed},
  };
  ASSERT_GT(speed, 0.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pull(c.pull);
    frame();
    const float before = role->getX();
    frame();
    EXPECT_FLOAT_EQ(role->getScaleX(), c.facing);
    EXPECT_EQ(role->getState(), c.state);
    EXPECT_EQ(role->getMainIndex(),
              UserRole::mainMovementIndex(UserRole::kRunMovement, heroAction()));
    EXPECT_FLOAT_EQ(role->getX() - before, c.step);
    letGo();
    frame();
    const float standing = role->getX();
    frame();
    EXPECT_EQ(role->getState(), UserRole::kStanding);
    EXPECT_EQ(role->getMainIndex(),
              UserRole::mainMovementIndex(UserRole::kIdleMovement, heroAction()));
    EXPECT_FLOAT_EQ(role->getX(), standing);
  }
}

TEST_F(UserRoleSteeringTest, WalkingAwayFromTheFacingWithFireHeldIsTheBackwardsWalkAtOneAndAHalf) {
  struct Case {
    const char* what;
    bool fire;
    float facingAfter;
    float step;
    int movement;
  };
  const float speed = role->getBaseMoveSpeed();
  const Case cases[] = {
      {"fire held", true, -1.0f, UserRole::kBackwardsSpeed, UserRole::kBackwardsMovement},
      {"fire not held", false, 1.0f, speed, UserRole::kRunMovement},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    role->setScaleX(-1.0f);
    game()->setAttButtonClicked(c.fire);
    pull(engine::Vec2(40.0f, -5.0f));
    frame();
    const float before = role->getX();
    frame();
    EXPECT_FLOAT_EQ(role->getScaleX(), c.facingAfter);
    EXPECT_EQ(role->getState(), UserRole::kWalkingRight);
    EXPECT_EQ(role->getMainIndex(), UserRole::mainMovementIndex(c.movement, heroAction()));
    EXPECT_FLOAT_EQ(role->getX() - before, c.step);
    letGo();
    frames(2);
  }
}

}  // namespace
