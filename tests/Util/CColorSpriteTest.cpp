// The caller-shader sprite and its developer scene: made from a file or not at all, the
// sources kept, and the scene's overlay and two blue layers, run in place of the current scene.
#include "Util/CColorSprite.h"

#include <gtest/gtest.h>

#include <vector>

#include "Util/CColorSpriteScene.h"
#include "engine/base/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"
#include "engine/scene/LayerColor.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace {

using engine::Color4B;

class CColorSpriteTest : public engine_testing::RunningScene {
 protected:
  // The picture is written after the base class has set up its scene, into the one directory that
  // is searched, so the bare name dot.png finds it. A failed write is fatal and keeps the test
  // body from running.
  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths({testing_support::writableDir()});
    ASSERT_TRUE(engine::PngCodec::writeFile(engine::Image(4, 4, Color4B(9, 9, 9, 255)),
                                            testing_support::writableDir() + "dot.png"));
  }
};

TEST_F(CColorSpriteTest, AFileMakesASpriteThatKeepsItsSources) {
  CColorSprite* sprite = CColorSprite::create("dot.png", "vertex text", "fragment text");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getVertexSource(), "vertex text");
  EXPECT_EQ(sprite->getFragmentSource(), "fragment text");
  EXPECT_EQ(sprite->getContentSize(), engine::Size(4, 4));
  // A picture that cannot be found gives no sprite at all, so callers have to check for null
  // before they use the result.
  EXPECT_EQ(CColorSprite::create("missing.png", "v", "f"), nullptr);
}

TEST_F(CColorSpriteTest, TheSceneHoldsItsOverlayAndTwoBlueLayersAndRuns) {
  CColorSpriteScene* tried = CColorSpriteScene::create();
  ASSERT_NE(tried, nullptr);
  engine::Node* overlay = tried->getChildByTag(CColorSpriteScene::kOverlayTag);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->getLocalZOrder(), CColorSpriteScene::kOverlayZOrder);
  EXPECT_EQ(overlay->getContentSize(), director->getWinSize());
  std::vector<engine::Vec2> blues;
  // Every child but the overlay has to be a blue layer, so an extra child fails here as well. The
  // vectors compare in order, which also fixes the layer at (200, 200) before the one at (250,
  // 150).
  for (engine::Node* child : tried->getChildren())
    if (child != overlay) {
      EXPECT_EQ(child->getContentSize(), engine::Size(200, 200));
      EXPECT_EQ(child->getColor(), engine::Color3B(0, 0, 180));
      blues.push_back(child->getPosition());
    }
  EXPECT_EQ(blues, (std::vector<engine::Vec2>{engine::Vec2(200, 200), engine::Vec2(250, 150)}));
  tried->Run();
  // One frame passes before the director is asked for its running scene.
  frame();
  EXPECT_EQ(director->getRunningScene(), tried);
}

}  // namespace
