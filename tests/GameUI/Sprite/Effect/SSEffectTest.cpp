// The glow of a strengthened weapon: its colour by band of SS levels, one sweep and one
// particle system however often it is shown, and nothing but the removal of an earlier glow for
// a weapon without strengthening or without a picture.
#include "GameUI/Sprite/Effect/SSEffect.h"

#include <gtest/gtest.h>

#include "Dao/WeaponsDao.h"
#include "Model/Data/PlayerWeapons.h"
#include "Util/FilterSprite.h"
#include "engine/scene/Node.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/ParticleSystemQuad.h"

namespace {

constexpr int kGun = 10;
constexpr int kKnife = 210;

class SSEffectTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    host = show(engine::Node::create());
  }
  static PlayerWeapons* weapon(int id, int ssLevel) {
    PlayerWeapons* row = WeaponsDao::getInstance()->findPlayerWeaponsById(id);
    if (row)
      row->setSSLevel(ssLevel);
    return row;
  }
  int countOf(int tag) const {
    int count = 0;
    for (engine::Node* child : host->getChildren()) count += child->getTag() == tag ? 1 : 0;
    return count;
  }
  engine::Node* host = nullptr;
};

TEST_F(SSEffectTest, EachBandOfFourLevelsHasItsColour) {
  struct Case {
    int level;
    engine::Color3B colour;
  };
  const Case cases[] = {{1, {255, 255, 255}}, {4, {255, 255, 255}}, {5, {100, 255, 0}},
                        {12, {0, 150, 255}},  {13, {200, 0, 255}},  {40, {200, 0, 255}}};
  for (const Case& c : cases) {
    const engine::Color3B colour = effect::ssBandColour(c.level);
    EXPECT_EQ(colour.r, c.colour.r) << c.level;
    EXPECT_EQ(colour.g, c.colour.g) << c.level;
    EXPECT_EQ(colour.b, c.colour.b) << c.level;
  }
}

TEST_F(SSEffectTest, AGunGlowsOnceHoweverOftenItIsShown) {
  PlayerWeapons* gun = weapon(kGun, 5);
  ASSERT_NE(gun, nullptr);
  effect::showSSEffect(host, gun);
  effect::showSSEffect(host, gun);

  EXPECT_EQ(countOf(effect::kSSClipTag), 1);
  EXPECT_EQ(countOf(effect::kSSParticleTag), 1);
  auto* clip = dynamic_cast<engine::ClippingNode*>(host->getChildByTag(effect::kSSClipTag));
  ASSERT_NE(clip, nullptr);
  ASSERT_NE(clip->getStencil(), nullptr);
  EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.5f);
  EXPECT_EQ(clip->getContentSize().width, clip->getStencil()->getContentSize().width);
  auto* sweep = dynamic_cast<FilterSprite*>(clip->getChildByTag(effect::kSSSweepTag));
  ASSERT_NE(sweep, nullptr);
  EXPECT_EQ(sweep->getColor().g, 255) << "band 1 is green";
  EXPECT_EQ(sweep->getFilterMat()[15], 0.0f) << "the sweep only adds light";
  // It starts left of the clip and crosses it in a second.
  const float width = clip->getContentSize().width;
  EXPECT_FLOAT_EQ(sweep->getPositionX(), -width);
  frame(0.5f);
  EXPECT_NEAR(sweep->getPositionX(), 0.0f, width * 0.05f);
}

TEST_F(SSEffectTest, WithoutStrengtheningOrPictureOnlyTheEarlierGlowGoes) {
  struct Case {
    const char* name;
    int id;
    int ssLevel;
  };
  // The sample package has no knife icon files: the knife has no picture.
  const Case cases[] = {
      {"level 0", kGun, 0}, {"level below 0", kGun, -3}, {"no picture", kKnife, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    effect::showSSEffect(host, weapon(kGun, 2));
    ASSERT_EQ(countOf(effect::kSSClipTag), 1);

    effect::showSSEffect(host, weapon(c.id, c.ssLevel));

    EXPECT_EQ(countOf(effect::kSSClipTag), 0);
    EXPECT_EQ(countOf(effect::kSSParticleTag), 0);
  }
  effect::showSSEffect(host, nullptr);
  EXPECT_EQ(host->getChildrenCount(), 0u);
}

}  // namespace
