// The node effects: the upgrade burst's five pictures at 0.1 s each and its removal, the
// endless blink, and the hurt tips that show nothing.
#include "GameUI/Sprite/Effect/NodeEffects.h"

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"

namespace {

// Puts one bare node in a running scene, runs an effect on it, then moves the scene's time on by
// hand and reads the node's children, their textures or its opacity. Time passes only through the
// frame lengths the tests give, so the order and length of those calls decide which moment each
// check sees.
class NodeEffectsTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    host = show(engine::Node::create());
  }
  static engine::Texture2D* picture(int frame) {
    // The burst's texture is compared with this one by pointer, which relies on the cache giving
    // one texture per path.
    return engine::TextureCache::getInstance()->addImage("ui/effect/upgrade_" +
                                                         std::to_string(frame) + ".png");
  }

  engine::Node* host = nullptr;
};

TEST_F(NodeEffectsTest, TheUpgradeBurstPlaysFivePicturesThenGoes) {
  effect::showUpgradeEffect(host);
  ASSERT_EQ(host->getChildrenCount(), 1u);
  auto* burst = dynamic_cast<engine::Sprite*>(host->getChildren().front());
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->getResourceName(), "ui/effect/upgrade_1.png");
  EXPECT_FLOAT_EQ(burst->getPositionY(), burst->getContentSize().height / 2 - 70);
  EXPECT_FLOAT_EQ(burst->getPositionX(), 0.0f);
  // The checks fall at 0.05, 0.15 and so on up to 0.45 s, away from the picture changes, so
  // rounding cannot tip one into a neighbouring picture.
  for (int shown = 1; shown <= effect::kUpgradeFrames; ++shown) {
    frame(shown == 1 ? 0.05f : 0.1f);  // the middle of each picture's tenth of a second
    ASSERT_EQ(host->getChildrenCount(), 1u) << shown;
    EXPECT_EQ(burst->getSpriteFrame()->getTexture(), picture(shown)) << shown;
  }
  // These two frames lead to 0.65 s, past the end at 0.5 s. From here only the host is asked, as
  // the burst may be freed.
  frames(2, 0.1f);
  EXPECT_EQ(host->getChildrenCount(), 0u);
}

TEST_F(NodeEffectsTest, TheBlinkFadesInAndOutForever) {
  host->setOpacity(0);
  effect::runBlinkAction(host);
  // No time passes here, so the first one-second frame below still covers the whole fade in.
  frame(0.0f);
  for (int cycle = 0; cycle < 3; ++cycle) {
    frame(1.0f);
    EXPECT_EQ(host->getOpacity(), 255) << cycle;
    frame(1.0f);
    EXPECT_EQ(host->getOpacity(), 0) << cycle;
  }
}

TEST_F(NodeEffectsTest, HurtTipsShowNothing) {
  effect::showAddHurtTips(host, 10, 2);
  EXPECT_EQ(host->getChildrenCount(), 0u);
  // Nothing is checked after the null hosts: the test passes if both calls return.
  effect::showUpgradeEffect(nullptr);
  effect::runBlinkAction(nullptr);
}

}  // namespace
