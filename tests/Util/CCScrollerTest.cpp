// The paged view's motion model on a fixed clock: the viscous-fluid scroll, the early end of
// every motion, the fling's duration, distance and bounds.
#include "Util/CCScroller.h"

#include <gtest/gtest.h>

#include "Util/GameClock.h"
#include "engine/base/RefPtr.h"

namespace {

class CCScrollerTest : public ::testing::Test {
 protected:
  // GameClock is static, so time stands still here and a motion's elapsed time is exactly what the
  // test advances. TearDown has to put the system clock back, or the fixed time would reach later
  // tests in the same process.
  void SetUp() override { GameClock::setFixedMillis(1000000); }
  void TearDown() override { GameClock::useSystemClock(); }

  engine::RefPtr<CCScroller> scroller = CCScroller::make();
};

TEST_F(CCScrollerTest, TheEaseRunsFromZeroToOne) {
  scroller->startScroll(0, 0, 100, 0, 1000);
  EXPECT_FLOAT_EQ(scroller->viscousFluid(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(scroller->viscousFluid(1.0f), 1.0f);
  EXPECT_GT(scroller->viscousFluid(0.5f), 0.5f);  // eases out: most of the way at half time
}

// A 1000 ms scroll is over at 700 ms. The call that reaches the end still answers true while it
// sets the final position, 10 + 700 = 710, and the finished flag; only the next one answers false.
// A caller that stopped at isFinished without using that last position would miss the end.
TEST_F(CCScrollerTest, AScrollEndsThreeHundredMillisecondsEarly) {
  scroller->startScroll(10, 0, 700, 0, 1000);
  GameClock::advanceMillis(699);
  ASSERT_TRUE(scroller->computeScrollOffset());
  EXPECT_FALSE(scroller->isFinished());
  EXPECT_GT(scroller->getCurrX(), 10.0f);
  EXPECT_LT(scroller->getCurrX(), 710.0f);

  GameClock::advanceMillis(1);
  ASSERT_TRUE(scroller->computeScrollOffset());
  EXPECT_TRUE(scroller->isFinished());
  EXPECT_FLOAT_EQ(scroller->getCurrX(), 710.0f);
  EXPECT_FALSE(scroller->computeScrollOffset());
}

// The 300 ms cut leaves none of these durations any time to run, so the first call lands on start
// plus distance without the clock moving: y is 5 - 20 = -15.
TEST_F(CCScrollerTest, ShortScrollsEndAtTheFirstCall) {
  for (int duration : {300, CCScroller::kDefaultDuration, 0}) {
    scroller->startScroll(0, 5, 40, -20, duration);
    ASSERT_TRUE(scroller->computeScrollOffset()) << duration;
    EXPECT_TRUE(scroller->isFinished()) << duration;
    EXPECT_FLOAT_EQ(scroller->getCurrX(), 40.0f) << duration;
    EXPECT_FLOAT_EQ(scroller->getCurrY(), -15.0f) << duration;
  }
}

// The whole distance is cut to whole points before the axes share it. Speed 500 gives 500 × 500 /
// (2 × 926.6) = 134.9, cut to 134; 0.6 of that is 80.4, so 80, where the uncut distance would give
// 81.
TEST_F(CCScrollerTest, AFlingTravelsTheFrictionDistanceRoundedToWholePoints) {
  EXPECT_NEAR(CCScroller::kDeceleration, 926.6107f, 1e-3f);
  struct Case {
    float vx, vy;
    int duration;
    float finalX, finalY;
  };
  // Speed 2000: 2158 ms and 2158 points; 0.6 and 0.8 of them are 1294.8 and 1726.4.
  const Case cases[] = {
      {1200, 1600, 2158, 1295, 1726},
      {-1200, -1600, 2158, -1295, -1726},
      {300, 400, 539, 80, 107},  // speed 500: 134 points
  };
  for (const Case& c : cases) {
    scroller->fling(0, 0, c.vx, c.vy, -5000, 5000, -5000, 5000);
    EXPECT_EQ(scroller->getDuration(), c.duration) << c.vx;
    EXPECT_FLOAT_EQ(scroller->getFinalX(), c.finalX) << c.vx;
    EXPECT_FLOAT_EQ(scroller->getFinalY(), c.finalY) << c.vx;
  }
}

TEST_F(CCScrollerTest, AFlingDeceleratesAndStaysInItsBounds) {
  scroller->fling(0, 0, 2000, 0, -100, 1000, -100, 100);
  EXPECT_FLOAT_EQ(scroller->getFinalX(), 1000.0f);
  GameClock::advanceMillis(500);
  ASSERT_TRUE(scroller->computeScrollOffset());
  EXPECT_FLOAT_EQ(scroller->getCurrX(), 884.0f);  // 2000 × 0.5 − 926.6 × 0.125 = 884.2
  EXPECT_FLOAT_EQ(scroller->getCurrY(), 0.0f);
  GameClock::advanceMillis(500);
  ASSERT_TRUE(scroller->computeScrollOffset());
  EXPECT_FLOAT_EQ(scroller->getCurrX(), 1000.0f);  // 1536.7 clamped
}

// Without speed there is no direction to share out, so both coefficients are 1 rather than the
// result of 0 / 0.
TEST_F(CCScrollerTest, AFlingWithoutSpeedEndsAtItsStart) {
  scroller->fling(10, 20, 0, 0, -100, 100, -100, 100);
  EXPECT_FLOAT_EQ(scroller->getCoefficientX(), 1.0f);
  EXPECT_FLOAT_EQ(scroller->getCoefficientY(), 1.0f);
  ASSERT_TRUE(scroller->computeScrollOffset());
  EXPECT_TRUE(scroller->isFinished());
  EXPECT_FLOAT_EQ(scroller->getCurrX(), 10.0f);
  EXPECT_FLOAT_EQ(scroller->getCurrY(), 20.0f);
}

TEST_F(CCScrollerTest, AFinishedScrollerAnswersFalse) {
  EXPECT_TRUE(scroller->isFinished());
  EXPECT_FALSE(scroller->computeScrollOffset());
  scroller->startScroll(0, 0, 100, 0, 1000);
  // Aborting jumps to the final position, 100, although no time has passed.
  scroller->abortAnimation();
  EXPECT_FLOAT_EQ(scroller->getCurrX(), 100.0f);
  EXPECT_FALSE(scroller->computeScrollOffset());
}

}  // namespace
