// The fits of single nodes: to the window's height, by an extra size, to the full height
// under the small pair, and the battle nodes' vertical undo, on the design view and on a view
// twice as wide.
#include <gtest/gtest.h>

#include "Service/Game/UiService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/ui/Scale9Sprite.h"
#include "support/TestEnvironment.h"

namespace {

void useView(float frameWidth, float frameHeight) {
  engine::GLView* view = engine::GLView::create("test");
  view->setFrameSize(frameWidth, frameHeight);
  view->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::EXACT_FIT);
  engine::Director::getInstance()->setOpenGLView(view);
  UiService::getInstance()->cleanSmallScale();
}

engine::Node* nodeOf(float width, float height, float scaleX, float scaleY) {
  engine::Node* node = engine::Node::create();
  node->setContentSize(engine::Size(width, height));
  node->setScale(scaleX, scaleY);
  return node;
}

struct ViewCase {
  float frameWidth;
  float frameHeight;
  // nodeScaleAdjustWithHeight's scale.
  float heightScaleX, heightScaleY;
  // battleScaleAdjust's y scale.
  float battleScaleY;
  // nodeScaleToFullHeight of a content height of 90.
  float fullHeight;
};

class UiServiceNodeFitTest : public ::testing::TestWithParam<ViewCase> {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

TEST_P(UiServiceNodeFitTest, HeightBattleAndFullHeightFitsFollowTheView) {
  const ViewCase& c = GetParam();
  useView(c.frameWidth, c.frameHeight);
  UiService* ui = UiService::getInstance();

  engine::Node* byHeight = nodeOf(10, 10, 2.0f, 3.0f);
  ui->nodeScaleAdjustWithHeight(byHeight);
  EXPECT_FLOAT_EQ(byHeight->getScaleX(), c.heightScaleX);
  EXPECT_FLOAT_EQ(byHeight->getScaleY(), c.heightScaleY);

  engine::Node* battle = nodeOf(10, 10, 2.0f, 3.0f);
  ui->battleScaleAdjust(battle);
  EXPECT_FLOAT_EQ(battle->getScaleX(), 2.0f);
  EXPECT_FLOAT_EQ(battle->getScaleY(), c.battleScaleY);

  engine::Node* full = nodeOf(50, 90, 1.0f, 1.0f);
  ui->nodeScaleToFullHeight(full);
  EXPECT_FLOAT_EQ(full->getContentSize().width, 50.0f);
  EXPECT_FLOAT_EQ(full->getContentSize().height, c.fullHeight);

  engine::Scale9Sprite* patch = engine::Scale9Sprite::create("no-such-patch.png");
  patch->setPreferredSize(engine::Size(50, 90));
  ui->nodeScaleToFullHeight(patch);
  EXPECT_FLOAT_EQ(patch->getPreferredSize().width, 50.0f);
  EXPECT_FLOAT_EQ(patch->getPreferredSize().height, c.fullHeight);

  ui->nodeScaleAdjustWithHeight(nullptr);
  ui->battleScaleAdjust(nullptr);
  ui->nodeScaleToFullHeight(static_cast<engine::Node*>(nullptr));
  ui->nodeScaleToFullHeight(static_cast<engine::Scale9Sprite*>(nullptr));
}

INSTANTIATE_TEST_SUITE_P(
    Views, UiServiceNodeFitTest,
    ::testing::Values(
        // glX = glY = 1: f = 480 / 720; small y 0.625, so 90 * 480 / 450.
        ViewCase{800, 480, 2.0f / 3.0f, 2.0f / 3.0f, 1.0f, 96.0f},
        // glX = 2, glY = 1: f = 2 / 3 (height side); small y 2 / 3, so 90 * 480 / 480.
        ViewCase{1600, 480, 1.0f / 3.0f, 2.0f / 3.0f, 2.0f, 90.0f}));

TEST(UiServiceCustomFit, TheExtraSizeGrowsTheScaleByItsShareOfTheContent) {
  const struct {
    float extraWidth, extraHeight;
    bool both;
    float scaleX, scaleY;
  } cases[] = {
      {50, 0, false, 1.5f, 2.0f},                                 // width: x only
      {50, 30, false, 1.5f, 2.0f},                                // width wins over height
      {0, 30, false, 1.0f, 2.5f},                                 // height: y only
      {50, 0, true, 1.5f, 2.5f},                                  // both scales
      {0, 30, true, 1.5f, 2.5f},   {-25, 0, false, 0.75f, 2.0f},  // a smaller target shrinks
      {0, 0, true, 1.0f, 2.0f},                                   // nothing to add
  };
  for (const auto& c : cases) {
    engine::Node* node = nodeOf(100, 60, 1.0f, 2.0f);
    UiService::getInstance()->nodeScaleAdjustWithCustom(node, c.extraWidth, c.extraHeight, c.both);
    EXPECT_FLOAT_EQ(node->getScaleX(), c.scaleX) << c.extraWidth << " " << c.extraHeight;
    EXPECT_FLOAT_EQ(node->getScaleY(), c.scaleY) << c.extraWidth << " " << c.extraHeight;
  }
  engine::AutoreleasePool::getInstance()->clear();
}

// A node of no width would get an endless scale: it is left as it is.
TEST(UiServiceCustomFit, AnEmptyContentSideLeavesTheScale) {
  engine::Node* node = nodeOf(0, 0, 1.0f, 2.0f);
  testing_support::LogCapture log;
  UiService::getInstance()->nodeScaleAdjustWithCustom(node, 50, 0, true);
  UiService::getInstance()->nodeScaleAdjustWithCustom(node, 0, 30, true);
  UiService::getInstance()->nodeScaleAdjustWithCustom(nullptr, 50, 0, true);
  EXPECT_FLOAT_EQ(node->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(node->getScaleY(), 2.0f);
  EXPECT_TRUE(log.contains("cannot grow"));
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
