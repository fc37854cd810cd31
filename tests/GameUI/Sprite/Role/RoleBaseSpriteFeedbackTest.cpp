// What the character base shows of itself: the health bar (shown once hurt, its colour by the
// health left, blinking when low, empty without any maximum health), the speed effect of a
// fast character, the hit spark (turned to the hit, mirrored while facing left) and the floating
// numbers (over the character, on the map or, for the stacking kinds, on the battle screen).
#include <gtest/gtest.h>

#include <string>

#include "GameUI/Sprite/Effect/GoneDigitalSprite.h"
#include "GameUI/Sprite/Role/RoleFixture.h"
#include "engine/actions/ActionManager.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ProgressTimer.h"

namespace {

using role_fixture::makeRole;
using role_fixture::RoleTest;
using role_fixture::TestRole;

// The character's child at that z order, or null.
engine::Node* childAt(const TestRole& role, int zOrder) {
  for (engine::Node* child : role.getChildren()) {
    if (child->getLocalZOrder() == zOrder)
      return child;
  }
  return nullptr;
}

TEST_F(RoleTest, TheHealthBarShowsOnceHurtAndTakesTheColourOfTheHealthLeft) {
  struct Case {
    int hp;
    int maxHp;
    bool shown;
    engine::Color3B colour;
    // Blinking runs a second action beside the bar's run.
    std::size_t actions;
  };
  const engine::Color3B green(0, 133, 16);
  const engine::Color3B red(133, 0, 0);
  const Case cases[] = {
      {100, 100, false, green, 1},
      {90, 100, true, green, 1},
      {51, 100, true, green, 1},
      {50, 100, true, red, 1},
      {20, 100, true, red, 1},
      {19, 100, true, green, 2},
      // Without any maximum health the bar is empty and blinks; nothing divides by zero.
      {0, 0, false, green, 2},
  };
  for (const Case& c : cases) {
    engine::RefPtr<TestRole> role = makeRole();
    role->setMaxHp(c.maxHp);
    role->setHp(c.hp);
    role->showHpBg();
    engine::Node* back = childAt(*role, RoleBaseSprite::kHpBarZOrder);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPosition(), engine::Vec2(45, 60));
    EXPECT_EQ(back->isVisible(), c.shown) << c.hp << " of " << c.maxHp;
    ASSERT_EQ(back->getChildrenCount(), 1u);
    auto* bar = dynamic_cast<engine::ProgressTimer*>(back->getChildren().front());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getColor(), c.colour) << c.hp << " of " << c.maxHp;
    EXPECT_EQ(bar->getNumberOfRunningActions(), c.actions) << c.hp << " of " << c.maxHp;
    // A second call reuses the bar.
    role->showHpBg();
    EXPECT_EQ(childAt(*role, RoleBaseSprite::kHpBarZOrder), back);
  }
}

// One character hurt, healed and hurt again: each change runs the bar to the health shown and
// blinks it only while the health is low, whatever ran before.
TEST_F(RoleTest, TheHealthBarRunsToEachNewHealthInTurn) {
  struct Step {
    int hp;
    std::size_t actions;
  };
  const Step steps[] = {{80, 1}, {10, 2}, {15, 2}, {60, 1}, {30, 1}};
  engine::RefPtr<TestRole> role = makeRole();
  role->setMaxHp(100);
  role->onEnter();  // its bar's actions run
  for (const Step& step : steps) {
    role->setHp(step.hp);
    role->showHpBg();
    engine::Node* back = childAt(*role, RoleBaseSprite::kHpBarZOrder);
    ASSERT_NE(back, nullptr);
    auto* bar = dynamic_cast<engine::ProgressTimer*>(back->getChildren().front());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getNumberOfRunningActions(), step.actions) << step.hp;
    engine::ActionManager::getInstance()->update(0.2f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), static_cast<float>(step.hp)) << step.hp;
  }
  role->onExit();
}

TEST_F(RoleTest, TheSpeedEffectShowsAboveThirtyPercentAndHidesAgain) {
  engine::RefPtr<TestRole> role = makeRole();
  role->getBuffHelper()->addBuff(RoleBaseSprite::kSpeedBuff, 30);
  role->move(1.0f / 60.0f);
  EXPECT_EQ(childAt(*role, RoleBaseSprite::kSpeedEffectZOrder), nullptr);

  role->getBuffHelper()->addBuff(RoleBaseSprite::kSpeedBuff, 1);
  role->move(1.0f / 60.0f);
  engine::Node* effect = childAt(*role, RoleBaseSprite::kSpeedEffectZOrder);
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->isVisible());
  EXPECT_FLOAT_EQ(effect->getPositionX(), 45);

  role->getBuffHelper()->deleteAllBuff();
  role->move(1.0f / 60.0f);
  EXPECT_FALSE(effect->isVisible());
  role->getBuffHelper()->addBuff(RoleBaseSprite::kSpeedBuff, 50);
  role->move(1.0f / 60.0f);
  EXPECT_TRUE(effect->isVisible());
  EXPECT_EQ(childAt(*role, RoleBaseSprite::kSpeedEffectZOrder), effect);
}

// A spark of three hit movements and a fourth the spark never plays.
constexpr const char* kSparkFile = R"({
  "armatures": [{
    "name": "FKbeiji",
    "bones": [{"name": "flash"}],
    "movements": [{"name": "hit1", "duration": 10}, {"name": "hit2", "duration": 10},
                  {"name": "hit3", "duration": 10}, {"name": "idle", "duration": 10}]
  }]
})";

TEST_F(RoleTest, TheSparkTurnsToTheHitAndIsMirroredWhileTheCharacterFacesLeft) {
  engine::RefPtr<TestRole> role = makeRole(100, 100);
  // A package without the spark shows none.
  role->showSpark(engine::Vec2(150, 130), 30);
  EXPECT_EQ(role->getChildrenCount(), 1u);  // the armature alone

  const std::string path = testing_support::writableDir() + "armature/FKbeiji.ExportJson";
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(kSparkFile, path));
  ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path));
  struct Case {
    float scaleX;
    float rotation;
    engine::Vec2 position;
  };
  // The character is 90 wide; the hit lands at (150, 130) at 30 degrees.
  const Case cases[] = {{1, 330, engine::Vec2(50, 30)}, {-1, -150, engine::Vec2(40, 30)}};
  for (const Case& c : cases) {
    role->setScaleX(c.scaleX);
    role->showSpark(engine::Vec2(150, 130), 30);
    ASSERT_EQ(role->getChildrenCount(), 2u);
    auto* spark = dynamic_cast<engine::Armature*>(childAt(*role, 1));
    ASSERT_NE(spark, nullptr);
    EXPECT_FLOAT_EQ(spark->getRotation(), c.rotation) << c.scaleX;
    EXPECT_EQ(spark->getPosition(), c.position) << c.scaleX;
    EXPECT_EQ(spark->getAnchorPoint(), engine::Vec2(1, 0.5f));
    EXPECT_FLOAT_EQ(spark->getAnimation()->getSpeedScale(), 0.5f);
  }
  for (int hit = 0; hit < 20; ++hit) {
    role->showSpark(engine::Vec2(150, 130), 30);
    const std::string played =
        dynamic_cast<engine::Armature*>(childAt(*role, 1))->getAnimation()->getCurrentMovementID();
    EXPECT_TRUE(played == "hit1" || played == "hit2" || played == "hit3") << played;
  }
}

// Stand-ins for the battle screen's layers, given to the battle while they live.
struct BattleLayers {
  BattleLayers() { GameService::getInstance()->setBattleLayers(screen.get(), map.get()); }
  ~BattleLayers() { GameService::getInstance()->setBattleLayers(nullptr, nullptr); }
  const engine::RefPtr<engine::Node> screen{engine::Node::create()};
  const engine::RefPtr<engine::Node> map{engine::Node::create()};
};

TEST_F(RoleTest, AFloatingNumberRisesOverTheCharacterOnTheMapOrTheScreenByItsKind) {
  GoneDigitalSprite::loadTex();
  struct Case {
    const char* what;
    int value;
    GoneType type;
    float height;
    bool onScreen;
    int zOrder;
    // Plain numbers jitter sideways, other numbers stand 30 higher.
    float y;
  };
  // The character stands at (100, 100), 90 wide; a tall one floats its numbers halfway up.
  const Case cases[] = {
      {"a plain number", 25, GONE_NONE, 60, false, 1000, 160},
      {"a plain zero", 0, GONE_NONE, 60, false, 1001, 160},
      {"a plain number over a tall character", 25, GONE_NONE, 2000, false, 1000, 1100},
      {"a critical number", 25, GONE_CRIT, 60, false, 1000, 190},
      {"a head shot number", 25, GONE_HEADSHOT, 60, true, 1000, 0},
  };
  for (const Case& c : cases) {
    const BattleLayers layers;
    engine::Node* screen = layers.screen.get();
    engine::Node* map = layers.map.get();
    engine::RefPtr<TestRole> role = makeRole(100, 100);
    role->setContentSize(engine::Size(90, c.height));
    role->goneDigital(c.value, c.type);
    engine::Node* layer = c.onScreen ? screen : map;
    ASSERT_EQ(layer->getChildrenCount(), 1u) << c.what;
    EXPECT_EQ((c.onScreen ? map : screen)->getChildrenCount(), 0u) << c.what;
    const engine::Node* digit = layer->getChildren().front();
    EXPECT_EQ(digit->getLocalZOrder(), c.zOrder) << c.what;
    if (c.onScreen) {
      // The stacking kinds stand at the first counter's place.
      EXPECT_EQ(digit->getPosition(),
                engine::Vec2(GoneDigitalSprite::kCounterX, GoneDigitalSprite::kCounterTop));
    } else {
      EXPECT_FLOAT_EQ(digit->getPositionY(), c.y) << c.what;
      EXPECT_GE(digit->getPositionX(), 145 - 30) << c.what;
      EXPECT_LT(digit->getPositionX(), 145 + 30) << c.what;
    }
    GoneDigitalSprite::deleteDigital();
  }

  // A hit word stacks on the screen; a second one counts on it and adds nothing.
  const BattleLayers layers;
  engine::RefPtr<TestRole> role = makeRole(100, 100);
  role->goneDigital(0, GONE_HIT);
  role->goneDigital(0, GONE_HIT);
  ASSERT_EQ(layers.screen->getChildrenCount(), 1u);
  EXPECT_EQ(layers.screen->getChildren().front()->getLocalZOrder(), 1001);
  EXPECT_EQ(layers.map->getChildrenCount(), 0u);
  ASSERT_EQ(GoneDigitalSprite::getDigitalCount().size(), 1u);
  EXPECT_EQ(GoneDigitalSprite::getDigitalCount().front().second, 2);
  GoneDigitalSprite::deleteDigital();
}

}  // namespace
