// The progress timer's visible part by type, midpoint and rate, and the progress actions.
#include "engine/ui/ProgressTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/ProgressTo.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/Sprite.h"
#include "support/TestEnvironment.h"

namespace {

using engine::ProgressTimer;
using engine::Vec2;

// Drives one progress timer, made anew for each test, and reads back its percentage or the outline
// of its visible part. The bar test sets type, midpoint, rate and percentage and compares two
// opposite corners of the outline with a table. The action tests run frames of chosen length, so
// the percentage at each step can be worked out by hand.
struct BarCase {
  std::string name;
  Vec2 midpoint;
  Vec2 rate;
  float percentage;
  // Lower-left and upper-right corners of the visible part of a 100 x 20 sprite.
  Vec2 low;
  Vec2 high;
};

class ProgressTimerTest : public engine_testing::RunningScene {
 protected:
  ProgressTimer* timer = nullptr;
  void SetUp() override {
    // The base fixture is set up first, since show below needs its scene.
    RunningScene::SetUp();
    engine::Sprite* bar = engine::Sprite::create("ui/bar.png");
    // A fixed size makes the corners in the table independent of the picture's own size.
    bar->setContentSize(engine::Size(100, 20));
    timer = ProgressTimer::create(bar);
    show(timer);
  }
};

TEST_F(ProgressTimerTest, BarShowsThePartGrownFromTheMidpoint) {
  const BarCase cases[] = {
      {"from the left", Vec2(0, 0), Vec2(1, 0), 30, Vec2(0, 0), Vec2(30, 20)},
      {"from the right", Vec2(1, 0), Vec2(1, 0), 30, Vec2(70, 0), Vec2(100, 20)},
      {"from the centre", Vec2(0.5f, 0.5f), Vec2(1, 0), 50, Vec2(25, 0), Vec2(75, 20)},
      {"upwards", Vec2(0, 0), Vec2(0, 1), 50, Vec2(0, 0), Vec2(100, 10)},
      {"full", Vec2(0, 0), Vec2(1, 0), 100, Vec2(0, 0), Vec2(100, 20)},
  };
  timer->setType(ProgressTimer::Type::BAR);
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.name);
    timer->setMidpoint(c.midpoint);
    // The rate picks the axes that grow; an axis with rate 0 is shown whole. At 50 percent from
    // the centre, the width is 50, half on each side: x runs from 25 to 75.
    timer->setBarChangeRate(c.rate);
    timer->setPercentage(c.percentage);
    std::vector<Vec2> outline = timer->visibleOutline();
    // Must stop the test on failure, as corners 0 and 2 are read next.
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_NEAR(outline[0].x, c.low.x, 1e-3);
    EXPECT_NEAR(outline[0].y, c.low.y, 1e-3);
    EXPECT_NEAR(outline[2].x, c.high.x, 1e-3);
    EXPECT_NEAR(outline[2].y, c.high.y, 1e-3);
  }
}

TEST_F(ProgressTimerTest, PercentageIsClampedAndZeroShowsNothing) {
  timer->setPercentage(150);
  EXPECT_EQ(timer->getPercentage(), 100);
  timer->setPercentage(-5);
  EXPECT_EQ(timer->getPercentage(), 0);
  EXPECT_TRUE(timer->visibleOutline().empty());
}

TEST_F(ProgressTimerTest, ProgressActionsEndAtTheirPercentage) {
  timer->setPercentage(20);
  timer->runAction(engine::ProgressTo::create(1.0f, 80));
  frame(0.5f);
  // Halfway from 20 to 80: 20 + 60 x 0.5 = 50. ProgressTo starts from the percentage the timer
  // has.
  EXPECT_FLOAT_EQ(timer->getPercentage(), 50);
  frame(0.5f);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 80);
  // Starts at 100 although the timer stands at 80, so a quarter of the way down to 0 is 75.
  timer->runAction(engine::ProgressFromTo::create(1.0f, 100, 0));
  frame(0.25f);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 75);
  // Runs past the end, 1.25 seconds in all, and the percentage still stops at exactly 0.
  frame(1.0f);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
}

TEST_F(ProgressTimerTest, ProgressActionOnAnotherNodeDoesNothing) {
  testing_support::LogCapture log;
  engine::Node* plain = show(engine::Node::create());
  plain->runAction(engine::ProgressTo::create(1.0f, 80));
  frame(1.0f);
  EXPECT_TRUE(log.contains("ProgressTo runs on a node that is not a progress timer"));
  // The action is still taken off the node when its second is over.
  EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

}  // namespace
