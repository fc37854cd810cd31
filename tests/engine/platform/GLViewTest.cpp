/*
 * Tests how a view turns a frame size, a design size and a resolution policy into scales, a
 * visible area and an origin. The table test runs one case per policy, and the others cover a
 * later frame change, refused sizes and the context attributes. Views are obtained from factory
 * functions, and the tests that create them end by emptying the autorelease pool.
 */
#include "engine/platform/GLView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

using engine::ResolutionPolicy;
using engine::Size;
using engine::Vec2;

struct PolicyCase {
  const char* what;
  Size frame;
  ResolutionPolicy policy;
  float scaleX;
  float scaleY;
  Size design;  // in effect
  Size visible;
  Vec2 origin;
};

TEST(GLViewTest, ScaleFactorsFollowThePolicy) {
  // The design asked for is 800 x 480 throughout. A 1280 x 720 frame gives the ratios 1.6 and 1.5.
  // With the larger one the frame shows 720 / 1.6 = 450 units of height, and the 30 cropped units
  // are split evenly, hence the origin at 15. Fixed height keeps 720 / 480 = 1.5 and needs 1600 /
  // 1.5 = 1066.7 units of width, expected as the whole number 1067.
  const std::vector<PolicyCase> cases = {
      {"exact fit stretches each side", Size(1280, 720), ResolutionPolicy::EXACT_FIT, 1.6f, 1.5f,
       Size(800, 480), Size(800, 480), Vec2(0, 0)},
      {"no border takes the larger scale and crops", Size(1280, 720), ResolutionPolicy::NO_BORDER,
       1.6f, 1.6f, Size(800, 480), Size(800, 450), Vec2(0, 15)},
      {"show all takes the smaller scale", Size(1280, 720), ResolutionPolicy::SHOW_ALL, 1.5f, 1.5f,
       Size(800, 480), Size(800, 480), Vec2(0, 0)},
      {"fixed height widens the design", Size(1600, 720), ResolutionPolicy::FIXED_HEIGHT, 1.5f,
       1.5f, Size(1067, 480), Size(1067, 480), Vec2(0, 0)},
      {"fixed width heightens the design", Size(1600, 1200), ResolutionPolicy::FIXED_WIDTH, 2.0f,
       2.0f, Size(800, 600), Size(800, 600), Vec2(0, 0)},
  };
  for (const PolicyCase& c : cases) {
    engine::GLView* view =
        engine::GLView::createWithRect("Cpp Empty Test", engine::Rect(Vec2::ZERO, c.frame));
    view->setDesignResolutionSize(800, 480, c.policy);
    EXPECT_FLOAT_EQ(view->getScaleX(), c.scaleX) << c.what;
    EXPECT_FLOAT_EQ(view->getScaleY(), c.scaleY) << c.what;
    EXPECT_EQ(view->getDesignResolutionSize(), c.design) << c.what;
    EXPECT_EQ(view->getVisibleSize(), c.visible) << c.what;
    EXPECT_EQ(view->getVisibleOrigin(), c.origin) << c.what;
    EXPECT_EQ(view->getResolutionPolicy(), c.policy) << c.what;
  }
  // The pool is emptied last, after the plain view pointers have had their final use.
  engine::AutoreleasePool::getInstance()->clear();
}

TEST(GLViewTest, AFrameChangeRecomputesTheScales) {
  engine::GLView* view = engine::GLView::create("Cpp Empty Test");
  EXPECT_EQ(view->getViewName(), "Cpp Empty Test");
  EXPECT_EQ(view->getFrameSize(), engine::GLView::DEFAULT_FRAME_SIZE);
  view->setDesignResolutionSize(800, 480, ResolutionPolicy::EXACT_FIT);
  // The scales must follow without a second call for the design size: 400 / 800 = 0.5 and 480 /
  // 480 = 1.
  view->setFrameSize(400, 480);
  EXPECT_FLOAT_EQ(view->getScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(view->getScaleY(), 1.0f);
  EXPECT_EQ(view->getViewPortRect(), engine::Rect(0, 0, 400, 480));
  engine::AutoreleasePool::getInstance()->clear();
}

TEST(GLViewTest, EmptySizesAreRefused) {
  testing_support::LogCapture log;
  engine::GLView* view = engine::GLView::createWithRect("view", engine::Rect(0, 0, 0, 100));
  EXPECT_EQ(view->getFrameSize(), engine::GLView::DEFAULT_FRAME_SIZE);
  view->setDesignResolutionSize(800, 480, ResolutionPolicy::SHOW_ALL);
  // Carries a different policy on purpose: a refused call must leave the earlier policy in place
  // as well as the earlier size.
  view->setDesignResolutionSize(0, 480, ResolutionPolicy::EXACT_FIT);
  view->setFrameSize(-1, 10);
  EXPECT_EQ(view->getDesignResolutionSize(), Size(800, 480));
  EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::SHOW_ALL);
  EXPECT_EQ(view->getFrameSize(), engine::GLView::DEFAULT_FRAME_SIZE);
  EXPECT_TRUE(log.contains("refused"));
  engine::AutoreleasePool::getInstance()->clear();
}

TEST(GLViewTest, ContextAttributesAreKeptForTheProcess) {
  engine::GLContextAttrs attrs;
  attrs.depthBits = 16;
  attrs.stencilBits = 0;
  // The attributes are static state, so these values outlast the test.
  engine::GLView::setGLContextAttrs(attrs);
  EXPECT_EQ(engine::GLView::getGLContextAttrs(), attrs);
}

}  // namespace
