// The grey dust on the map until its movement completes, the gust that ends after ten seconds
// and gives the character its speed back, and the progress bar's fill.
#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "GameUI/Sprite/Effect/GreySprite.h"
#include "GameUI/Sprite/Effect/GustSprite.h"
#include "GameUI/Sprite/Effect/ProgressSprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/ProgressTimer.h"

namespace {

// Runs the effect sprites through scene frames and reads the results from the map layer, the
// battle, the role or the bar. The dust needs the battle to know its map layer and its armatures
// to be loaded before it is created, which SetUp does in that order. The gust measures its life on
// the game clock, so its test moves that clock on directly instead of running ten seconds of
// frames. Sprites that end by themselves are checked through their parent or the battle.
class GreySpriteTest : public effects_testing::EffectFixture {
 protected:
  void SetUp() override {
    EffectFixture::SetUp();
    map = show(engine::Layer::create());
    battle->setBattleLayers(nullptr, map);
    battle->dataLoaded(0.0f);
    GreySprite::loadTex();
    // Two frames are enough for the load to finish: the first test finds none pending after them.
    frames(2);
  }
  engine::Layer* map = nullptr;
};

TEST_F(GreySpriteTest, TheLoadReportsToTheBattlesLoadingStep) {
  EXPECT_FLOAT_EQ(battle->getLoadedProgress(), 1.0f);
  EXPECT_EQ(engine::ArmatureDataManager::getInstance()->getPendingLoadCount(), 0u);
}

TEST_F(GreySpriteTest, DustStandsOnTheMapUntilItsMovementCompletes) {
  struct Case {
    int index;
    const char* movement;
    int frames;  // the movement's length
  };
  for (const Case& c : {Case{0, "hui", 20}, Case{1, "jg_hui", 16}}) {
    GreySprite* dust = GreySprite::create(c.index, 120.0f, 64.0f);
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->getParent(), map);
    EXPECT_EQ(dust->getPosition(), engine::Vec2(120.0f, 64.0f));
    EXPECT_EQ(dust->getArmature()->getLocalZOrder(), GreySprite::kArmatureZOrder);
    EXPECT_EQ(dust->getArmature()->getAnimation()->getCurrentMovementID(), c.movement);
    EXPECT_EQ(dust->getContentSize(), dust->getArmature()->getContentSize());
    EXPECT_GT(dust->getContentSize().width, 0.0f);
    // The checks lie two frames either side of the movement's end: "hui" is still there after 18
    // frames and gone after 22, "jg_hui" after 14 and 18. The last check asks the map, since the
    // dust may be freed by then.
    frames(c.frames - 2);
    EXPECT_EQ(dust->getParent(), map) << c.movement;
    frames(4);
    EXPECT_EQ(map->getChildrenCount(), 0u) << c.movement;
  }
}

TEST_F(GreySpriteTest, WithoutABattleMapTheDustIsNotShown) {
  battle->setBattleLayers(nullptr, nullptr);
  // With no parent to hold the dust, this reference keeps it alive for the checks.
  engine::RefPtr<GreySprite> dust = GreySprite::create(0, 10.0f, 10.0f);
  ASSERT_NE(dust, nullptr);
  EXPECT_EQ(dust->getParent(), nullptr);
}

class GustSpriteTest : public effects_testing::EffectFixture {};

TEST_F(GustSpriteTest, AfterTenSecondsTheGustEndsAndTheCharacterRunsAtFullSpeed) {
  GustSprite* gust = show(GustSprite::create());
  ASSERT_NE(gust, nullptr);
  ASSERT_EQ(gust->getChildrenCount(), 1u);
  auto* rain = dynamic_cast<engine::ParticleSystemQuad*>(gust->getChildren().front());
  ASSERT_NE(rain, nullptr);
  EXPECT_EQ(rain->getFile(), "particle/rain.plist");
  battle->setGust(gust);
  role->setSpeedCoefficient(0.5f);
  // The gust is fetched from the battle anew each frame, so the calls stop once the battle has
  // dropped it and no stale pointer is used.
  everyFrame([this] {
    if (auto* blowing = static_cast<GustSprite*>(battle->getGust()))
      blowing->AI();
  });
  frame();
  EXPECT_EQ(gust->getStartTime(), GameClock::currentMillis());
  // The next frame adds its own 17 ms: 9982 + 17 = 9999, one short of the limit. The frame after
  // that passes 10000.
  GameClock::advanceMillis(9999 - 17);
  frame();  // 9999 ms after the start: still blowing
  EXPECT_EQ(gust->getParent(), scene);
  EXPECT_FLOAT_EQ(role->getSpeedCoefficient(), 0.5f);
  frame();
  EXPECT_EQ(battle->getGust(), nullptr);
  EXPECT_FLOAT_EQ(role->getSpeedCoefficient(), 1.0f);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(GustSpriteTest, NoBattleNoGustClock) {
  engine::RefPtr<GustSprite> gust = GustSprite::create();
  // The battle is ended before the first AI() call, so the start time keeps its initial 0.
  battle->destroy(true);
  gust->AI();
  EXPECT_EQ(gust->getStartTime(), 0);
}

class ProgressSpriteTest : public effects_testing::EffectFixture {};

TEST_F(ProgressSpriteTest, TheBarFillsFromTheLeftByThePercentage) {
  ProgressSprite* progress = show(ProgressSprite::create());
  ASSERT_NE(progress, nullptr);
  engine::ProgressTimer* bar = progress->getBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::BAR);
  // A midpoint at x = 0 with a change rate in x alone makes the bar grow rightwards from its left
  // edge at full height.
  EXPECT_EQ(bar->getMidpoint(), engine::Vec2(0.0f, 1.0f));
  EXPECT_EQ(bar->getBarChangeRate(), engine::Vec2(1.0f, 0.0f));
  EXPECT_FLOAT_EQ(bar->getPercentage(), 0.0f);
  EXPECT_EQ(progress->getChildrenCount(), 2u);
  // Ending on 0 shows that the bar also empties again after being full.
  for (int percentage : {40, 100, 0}) {
    progress->updatePercentage(percentage);
    frame();
    EXPECT_FLOAT_EQ(bar->getPercentage(), static_cast<float>(percentage));
  }
}

}  // namespace
