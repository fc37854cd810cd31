// The goal tip: hidden while its target is on the screen or tips are off, otherwise on the edge
// where the line from the character to the target leaves the screen, always wholly visible;
// hidden for good once its target's life has ended.
#include "GameUI/Sprite/Effect/GoalTipSprite.h"

#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "engine/scene/Layer.h"

namespace {

// A goal of the level script: a battle sprite with a 20 x 20 box at its logical place.
class Goal : public SpriteBase {
 public:
  static Goal* create(float x, float y) {
    auto* goal = new Goal();
    goal->autorelease();
    goal->init();
    goal->setContentSize(engine::Size(20.0f, 20.0f));
    goal->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    goal->moveTo(x, y);
    return goal;
  }
  void moveTo(float x, float y) {
    setX(x);
    setY(y);
    setPosition(x, y);
  }
};

class GoalTipSpriteTest : public effects_testing::EffectFixture {
 protected:
  static inline const engine::Vec2 kRolePlace{100.0f, 240.0f};

  void SetUp() override {
    EffectFixture::SetUp();
    // The character's box: (100, 240) to (140, 320), centre (120, 280).
    role->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    role->setContentSize(engine::Size(40.0f, 80.0f));
    role->initPoint(kRolePlace);
    battle->setMapView(0.0f, 0.0f, 1.0f);
    battle->setShowGoalTip(true);
    goal = Goal::create(400.0f, 240.0f);
    tip = GoalTipSprite::create(1, goal.get());
    ASSERT_NE(tip, nullptr);
    // The battle moves the character, which has no ground here: it is put back before the
    // tip looks for it, so that only the goal moves.
    everyFrame([this] {
      role->initPoint(kRolePlace);
      tip->AI();
    });
  }

  engine::RefPtr<Goal> goal;
  GoalTipSprite* tip = nullptr;  // held by the scene
};

TEST_F(GoalTipSpriteTest, ItStandsOnTopOfTheBattleScreenWithItsPicture) {
  EXPECT_EQ(tip->getParent(), scene);
  EXPECT_EQ(tip->getLocalZOrder(), GoalTipSprite::kZOrder);
  EXPECT_EQ(tip->getContentSize(), engine::Size(40.0f, 40.0f));
  EXPECT_EQ(tip->getPoint(), engine::Vec2(400.0f, 240.0f));
  EXPECT_EQ(tip->getTipType(), 1);
  EXPECT_EQ(GoalTipSprite::create(1, nullptr), nullptr);

  engine::Layer* screen = show(engine::Layer::create());
  battle->setBattleLayers(screen, nullptr);
  GoalTipSprite* onLayer = GoalTipSprite::create(2, goal.get());
  ASSERT_NE(onLayer, nullptr);
  EXPECT_EQ(onLayer->getParent(), screen);
}

TEST_F(GoalTipSpriteTest, ATargetOnTheScreenHidesTheTip) {
  frame();
  EXPECT_FALSE(tip->isVisible());
  EXPECT_EQ(tip->getPoint(), engine::Vec2(410.0f, 240.0f));  // box centre x, logical y
  // The map view counts: 2500 on a map at half scale scrolled by 1000 shows at 250.
  goal->moveTo(2500.0f, 240.0f);
  battle->setMapView(-1000.0f, 0.0f, 0.5f);
  frame();
  EXPECT_FALSE(tip->isVisible());
  battle->setMapView(0.0f, 0.0f, 0.5f);
  frame();
  EXPECT_TRUE(tip->isVisible());
}

TEST_F(GoalTipSpriteTest, AFarTargetPutsTheTipOnTheEdgeTowardIt) {
  struct Case {
    float goalX, goalY;
    float tipX, tipY;
  };
  // The line from (120, 280) to (goal x + 10, goal y), where it leaves the screen.
  const Case cases[] = {
      {5000.0f, 300.0f, 780.0f, 280.0f + 680.0f * 20.0f / 4890.0f},     // far right
      {5000.0f, 280.0f, 780.0f, 280.0f},                                // right, level
      {-3010.0f, 280.0f, 20.0f, 280.0f},                                // far left
      {110.0f, 5000.0f, 120.0f, 460.0f},                                // straight up
      {310.0f, -1000.0f, 120.0f + 280.0f * 200.0f / 1280.0f, 20.0f},    // below
      {3010.0f, -3000.0f, 120.0f + 280.0f * 2900.0f / 3280.0f, 20.0f},  // down and right
      {5000.0f, -300.0f, 780.0f, 280.0f - 680.0f * 580.0f / 4890.0f},   // right and down
  };
  for (const Case& c : cases) {
    goal->moveTo(c.goalX, c.goalY);
    frame();
    EXPECT_TRUE(tip->isVisible()) << c.goalX << "," << c.goalY;
    EXPECT_NEAR(tip->getPositionX(), c.tipX, 0.01f) << c.goalX << "," << c.goalY;
    EXPECT_NEAR(tip->getPositionY(), c.tipY, 0.01f) << c.goalX << "," << c.goalY;
    // Wholly on the screen.
    const engine::Rect box = tip->getBoundingBox();
    EXPECT_GE(box.getMinX(), 0.0f);
    EXPECT_LE(box.getMaxX(), 800.0f);
    EXPECT_GE(box.getMinY(), 0.0f);
    EXPECT_LE(box.getMaxY(), 480.0f);
  }
}

TEST_F(GoalTipSpriteTest, ATipFollowsItsTargetFrameByFrameOnItsOwn) {
  engine::RefPtr<Goal> far(Goal::create(5000.0f, 280.0f));
  GoalTipSprite* own = GoalTipSprite::create(2, far.get());
  ASSERT_NE(own, nullptr);
  frame();
  EXPECT_TRUE(own->isVisible());
  EXPECT_NEAR(own->getPositionX(), 780.0f, 0.01f);
  far->moveTo(400.0f, 240.0f);
  frame();
  EXPECT_FALSE(own->isVisible()) << "its target came on the screen";
}

TEST_F(GoalTipSpriteTest, TipsSwitchedOffStayHiddenWhereverTheTargetIs) {
  goal->moveTo(5000.0f, 300.0f);
  frame();
  ASSERT_TRUE(tip->isVisible());
  battle->setShowGoalTip(false);
  frame();
  EXPECT_FALSE(tip->isVisible());
  battle->setShowGoalTip(true);
  frame();
  EXPECT_TRUE(tip->isVisible());
}

TEST_F(GoalTipSpriteTest, ATargetOnTheCharactersCentreLeavesNoNaN) {
  // The character itself off the screen with the goal on its centre: no direction to point in.
  role->setPosition(-500.0f, 240.0f);
  goal->moveTo(-490.0f, 280.0f);
  frame();
  EXPECT_TRUE(tip->isVisible());
  EXPECT_EQ(tip->getPosition(), engine::Vec2(20.0f, 280.0f));
}

TEST_F(GoalTipSpriteTest, ATargetWhoseLifeEndedHidesTheTipEvenWhenItsSpriteLivesAgain) {
  goal->moveTo(5000.0f, 300.0f);
  frame();
  ASSERT_TRUE(tip->isVisible());
  EXPECT_EQ(goal->getReferenceCount(), 1u) << "the tip holds no reference on its target";

  goal->endLife();  // back to its pool
  frame();
  EXPECT_FALSE(tip->isVisible());
  EXPECT_EQ(tip->getTarget(), nullptr);

  goal->renewLife();  // the pool hands the sprite to the next spawn, far off the screen
  goal->moveTo(-3000.0f, 300.0f);
  frame();
  EXPECT_FALSE(tip->isVisible()) << "the tip points at no stranger";
  EXPECT_EQ(tip->getTarget(), nullptr);
  EXPECT_EQ(tip->getPoint(), engine::Vec2(5010.0f, 300.0f)) << "it keeps the goal's last place";
}

}  // namespace
