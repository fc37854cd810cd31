// The factors that fit the 1280 x 720 screen files to the device, for views of several shapes.
#include <gtest/gtest.h>

#include <vector>

#include "Service/Game/UiService.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "support/TestEnvironment.h"

namespace {

// EXACT_FIT stretches each axis on its own: glX is frameWidth / 800 and glY is frameHeight / 480,
// so 1600 x 480 gives 2 and 1. The cached small pair is not dropped here, and
// SmallPairIsCachedUntilCleaned relies on that.
void useView(float frameWidth, float frameHeight) {
  engine::GLView* view = engine::GLView::create("test");
  view->setFrameSize(frameWidth, frameHeight);
  view->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::EXACT_FIT);
  engine::Director::getInstance()->setOpenGLView(view);
}

// A view and the pairs expected for it, each with x first and then y.
struct FactorCase {
  const char* name;
  float frameWidth;
  float frameHeight;
  std::vector<float> small;
  std::vector<float> big;
};

// Found by gtest through the argument's namespace, so that a failure prints the case's name
// instead of its bytes.
void PrintTo(const FactorCase& c, std::ostream* out) {
  *out << c.name;
}

class UiServiceScreenFactorsTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(UiServiceScreenFactorsTest, SmallAndBigPairsFollowTheViewShape) {
  const FactorCase& c = GetParam();
  useView(c.frameWidth, c.frameHeight);
  std::vector<float> small = UiService::getInstance()->getSmallScreenScale();
  std::vector<float> big = UiService::getInstance()->getBigScreenScale();
  // The sizes are asserted before the pairs are indexed, so a short vector ends the test instead
  // of being read past its end.
  ASSERT_EQ(small.size(), 2u);
  ASSERT_EQ(big.size(), 2u);
  EXPECT_FLOAT_EQ(small[0], c.small[0]);
  EXPECT_FLOAT_EQ(small[1], c.small[1]);
  EXPECT_FLOAT_EQ(big[0], c.big[0]);
  EXPECT_FLOAT_EQ(big[1], c.big[1]);
}

// A pair is one scale in window pixels divided by glX and glY. For 1600 x 480 the sides give 1600
// / 1280 = 1.25 and 480 / 720 = 2 / 3. The small pair takes the lesser, 2 / 3, as (1 / 3, 2 / 3);
// the big pair takes the greater, 1.25, as (0.625, 1.25).
INSTANTIATE_TEST_SUITE_P(
    Views, UiServiceScreenFactorsTest,
    ::testing::Values(
        // glX = glY = 1: the small pair fits 1280 into 800, the big one 720 into 480.
        FactorCase{"DesignSize", 800, 480, {0.625f, 0.625f}, {2.0f / 3.0f, 2.0f / 3.0f}},
        // glX = 2, glY = 1: the small pair fits the height, the big pair the width.
        FactorCase{"TwiceAsWide", 1600, 480, {1.0f / 3.0f, 2.0f / 3.0f}, {0.625f, 1.25f}},
        // glX = 1, glY = 2: the other way round.
        FactorCase{"TwiceAsHigh", 800, 960, {0.625f, 0.3125f}, {4.0f / 3.0f, 2.0f / 3.0f}}),
    [](const ::testing::TestParamInfo<FactorCase>& info) { return std::string(info.param.name); });

// The calls build on each other. The small pair turns (2, 3) into (2 / 3, 2), and the big pair
// then multiplies that result by (0.625, 1.25).
TEST(UiServiceScreenFactors, NodeScaleAdjustMultipliesTheScaleByThePair) {
  useView(1600, 480);
  engine::Node* node = engine::Node::create();
  node->setScale(2.0f, 3.0f);
  UiService::getInstance()->nodeScaleAdjust(node, true);
  EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f / 3.0f);
  EXPECT_FLOAT_EQ(node->getScaleY(), 2.0f);
  UiService::getInstance()->nodeScaleAdjust(node, false);
  EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f / 3.0f * 0.625f);
  EXPECT_FLOAT_EQ(node->getScaleY(), 2.5f);
  UiService::getInstance()->nodeScaleAdjust(nullptr, true);
}

// The width fit sets the scale (whatever it was) so that 1280 layout units span the window.
TEST(UiServiceScreenFactors, NodeScaleAdjustWithWidthSetsTheScaleFromTheWindowWidth) {
  struct Case {
    float frameWidth;
    float frameHeight;
    float scaleX;
    float scaleY;
  };
  // The x scale is 0.625 for every view, as 1280 units fill the 800 of the design width. The y
  // scale is 0.625 * glX / glY, which keeps the picture undistorted: 1.25 for 1600 x 480 and
  // 0.3125 for 800 x 960.
  const Case cases[] = {
      {800, 480, 0.625f, 0.625f}, {1600, 480, 0.625f, 1.25f}, {800, 960, 0.625f, 0.3125f}};
  for (const Case& c : cases) {
    useView(c.frameWidth, c.frameHeight);
    engine::Node* node = engine::Node::create();
    // A starting scale that is not one, so a fit that multiplied instead of setting would fail.
    node->setScale(2.0f, 3.0f);
    UiService::getInstance()->nodeScaleAdjustWithWidth(node);
    EXPECT_FLOAT_EQ(node->getScaleX(), c.scaleX) << c.frameWidth << "x" << c.frameHeight;
    EXPECT_FLOAT_EQ(node->getScaleY(), c.scaleY) << c.frameWidth << "x" << c.frameHeight;
  }
  UiService::getInstance()->nodeScaleAdjustWithWidth(nullptr);
}

// The director must hold no view when this test starts, so nothing here calls useView.
TEST(UiServiceScreenFactors, WithoutAViewTheWidthFitLeavesTheScale) {
  engine::Node* node = engine::Node::create();
  node->setScale(2.0f, 3.0f);
  testing_support::LogCapture log;
  UiService::getInstance()->nodeScaleAdjustWithWidth(node);
  EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
  EXPECT_FLOAT_EQ(node->getScaleY(), 3.0f);
  EXPECT_TRUE(log.contains("no window view"));
}

TEST(UiServiceScreenFactors, SmallPairIsCachedUntilCleaned) {
  useView(800, 480);
  EXPECT_FLOAT_EQ(UiService::getInstance()->getSmallScreenScale()[0], 0.625f);
  // The new view alone would give 1 / 3. The old 0.625 is still answered until cleanSmallScale
  // drops the cached pair.
  useView(1600, 480);
  EXPECT_FLOAT_EQ(UiService::getInstance()->getSmallScreenScale()[0], 0.625f);
  UiService::getInstance()->cleanSmallScale();
  EXPECT_FLOAT_EQ(UiService::getInstance()->getSmallScreenScale()[0], 1.0f / 3.0f);
}

TEST(UiServiceScreenFactors, WithoutAViewThePairsAreOneAndLogged) {
  testing_support::LogCapture log;
  std::vector<float> small = UiService::getInstance()->getSmallScreenScale();
  EXPECT_EQ(small, (std::vector<float>{1.0f, 1.0f}));
  EXPECT_TRUE(log.contains("no window view"));
}

}  // namespace
