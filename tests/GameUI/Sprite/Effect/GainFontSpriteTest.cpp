// Gain texts: where a new one starts under the listed ones, how fast a crowd rises, and the
// text that leaves at y 400 going back to the cache, its life ended, to be used again in a new
// one.
#include "GameUI/Sprite/Effect/GainFontSprite.h"

#include <gtest/gtest.h>

#include <string>

#include "EffectFixture.h"
#include "engine/base/Vector.h"
#include "engine/ui/Label.h"

namespace {

class GainFontSpriteTest : public effects_testing::EffectFixture {
 protected:
  void SetUp() override {
    EffectFixture::SetUp();
    // The battle controller's part: every listed text's AI, once a frame, over a copy.
    everyFrame([this] {
      engine::Vector<engine::Node*> listed = battle->getGainFonts();
      for (engine::Node* node : listed) static_cast<GainFontSprite*>(node)->AI(kFrame);
    });
  }
  // A text made, listed and shown, as its maker does.
  GainFontSprite* gain(const std::string& text) {
    GainFontSprite* sprite = GainFontSprite::create(text);
    if (sprite) {
      battle->getGainFonts().pushBack(sprite);
      show(sprite);
    }
    return sprite;
  }
};

TEST_F(GainFontSpriteTest, EachNewTextStartsThirtyBelowTheLastListed) {
  GainFontSprite* first = gain("+10");
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->getY(), 350.0f);
  EXPECT_FLOAT_EQ(first->getX(), 780.0f - first->getLabel()->getContentSize().width);
  EXPECT_EQ(first->getLocalZOrder(), GainFontSprite::kZOrder);
  EXPECT_EQ(first->getLabel()->getString(), "+10");
  GainFontSprite* second = gain("Armour up");
  GainFontSprite* third = gain("+5");
  EXPECT_FLOAT_EQ(second->getY(), 320.0f);
  EXPECT_FLOAT_EQ(third->getY(), 290.0f);
  // A fourth, reset while three stand listed.
  engine::RefPtr<GainFontSprite> fourth = GainFontSprite::create("+1");
  EXPECT_FLOAT_EQ(fourth->getY(), 260.0f);
  // Never above 350, however high the last one has risen.
  third->setY(395.0f);
  fourth->reset();
  EXPECT_FLOAT_EQ(fourth->getY(), 350.0f);
}

TEST_F(GainFontSpriteTest, ThreeListedTextsRiseOnePointNineAFrame) {
  GainFontSprite* texts[] = {gain("a"), gain("b"), gain("c")};
  frame();
  EXPECT_FLOAT_EQ(texts[0]->getY(), 351.9f);
  EXPECT_FLOAT_EQ(texts[1]->getY(), 321.9f);
  EXPECT_FLOAT_EQ(texts[2]->getPositionY(), 291.9f);
  frames(9);
  EXPECT_NEAR(texts[0]->getY(), 369.0f, 1e-3f);
  // Alone, a text rises 1.3 a frame.
  battle->getGainFonts().clear();
  battle->getGainFonts().pushBack(texts[1]);
  const float before = texts[1]->getY();
  frame();
  EXPECT_NEAR(texts[1]->getY(), before + 1.3f, 1e-3f);
}

TEST_F(GainFontSpriteTest, NothingRisesWhileNoBattleRuns) {
  GainFontSprite* text = gain("+3");
  battle->destroy(true);
  battle->getGainFonts().pushBack(text);
  frames(5);
  EXPECT_FLOAT_EQ(text->getY(), 350.0f);
}

TEST_F(GainFontSpriteTest, AtFourHundredATextLeavesAndIsUsedAgain) {
  GainFontSprite* text = gain("+50 gold");
  const ActorHandle firstLife = text->getActorHandle();
  const std::size_t idleBefore = GainFontSprite::idleCount("+50 gold");
  // 350 to 400 at 1.3 a frame: 39 frames reach 400.7; the next frame takes it away.
  frames(39);
  EXPECT_EQ(text->getParent(), scene);
  EXPECT_GE(text->getY(), 400.0f);
  frame();
  EXPECT_EQ(text->getParent(), nullptr);
  EXPECT_TRUE(battle->getGainFonts().empty());
  EXPECT_EQ(GainFontSprite::idleCount("+50 gold"), idleBefore + 1);
  EXPECT_EQ(GainFontSprite::idleCount("+40 gold"), 0u);
  EXPECT_TRUE(text->getActorHandle().isNull()) << "idle in the cache it has no life";

  GainFontSprite* again = gain("+50 gold");
  EXPECT_EQ(again, text);
  EXPECT_FALSE(again->getActorHandle().isNull());
  EXPECT_NE(again->getActorHandle(), firstLife) << "used again, it lives a new life";
  EXPECT_FLOAT_EQ(again->getY(), 350.0f);
  EXPECT_EQ(GainFontSprite::idleCount("+50 gold"), idleBefore);
  EXPECT_NE(gain("+40 gold"), text);
}

}  // namespace
