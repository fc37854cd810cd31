/*
 * Feeds StageProgress hand-made millisecond times and preset counters, so no test waits for a real
 * clock. A tick raises the section seconds; outside the portal it also raises the stage seconds
 * and lowers the poison countdown, the two values that decide whether poison strikes. The gust
 * timer and the win flag are asked through calls that also change state, so the order of those
 * calls is part of what is tested.
 */
#include "Service/Game/StageProgress.h"

#include <gtest/gtest.h>

namespace {

// The stage clock ticks once more than 999 ms passed; the portal section's seconds leave the
// stage's seconds and the poison's countdown alone, and the countdown stops at 0.
TEST(StageProgressTest, TheClockTicksPastASecondAndThePortalStopsTheStageClock) {
  struct Case {
    const char* what;
    int64_t now;
    bool inPortal;
    bool ticks;
    int crossAllTime;
    int purgatoryTime;
  };
  // The start is 1000, so 1999 is 999 ms later and does not tick, while 2000 does: stage seconds
  // go from 5 to 6 and the countdown from 1 to 0. In the portal the tick still happens, but 5 and
  // 1 stay.
  const Case cases[] = {{"999 ms later", 1999, false, false, 5, 1},
                        {"1000 ms later", 2000, false, true, 6, 0},
                        {"1000 ms later in the portal", 2000, true, true, 5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StageProgress progress;
    progress.setCrossStartTime(1000);
    progress.setCrossAllTime(5);
    progress.setPurgatoryTime(1);
    EXPECT_EQ(progress.tickSecond(c.now, c.inPortal), c.ticks);
    // The section seconds follow the tick alone, so they reach 1 in the portal too.
    EXPECT_EQ(progress.getCrossTime(), c.ticks ? 1 : 0);
    EXPECT_EQ(progress.getCrossAllTime(), c.crossAllTime);
    EXPECT_EQ(progress.getPurgatoryTime(), c.purgatoryTime);
  }
  // No start time is set here, and 5000 still counts as more than a second later.
  StageProgress progress;
  ASSERT_TRUE(progress.tickSecond(5000, false));
  EXPECT_EQ(progress.getPurgatoryTime(), 0) << "the countdown never goes below 0";
}

// One value of the battle serves every tick: it tells the section's seconds without their sign,
// whatever a level script wrote into it at the tick before.
TEST(StageProgressTest, TheSecondsDatumIsOneValueThatEveryTickSetsAnew) {
  StageProgress progress;
  Condition* datum = progress.secondsDatum();
  const int cases[][2] = {{0, 0}, {12, 12}, {-7, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "section seconds " << c[0]);
    // Stands in for a script's write: a stale 99 in the result would show that the seconds were
    // not written again.
    datum->getValue<int>() = 99;
    progress.setCrossTime(c[0]);
    EXPECT_EQ(progress.secondsDatum(), datum);
    EXPECT_EQ(datum->getType(), DataType::INT);
    EXPECT_EQ(datum->getValue<int>(), c[1]);
  }
  // The loop left the section at -7 seconds, so this tick makes it -6 and the datum reads 6. It
  // must also turn back from a bool into an INT.
  datum->assign(true);
  ASSERT_TRUE(progress.tickSecond(5000, true));
  EXPECT_EQ(progress.secondsDatum()->getType(), DataType::INT);
  EXPECT_EQ(datum->getValue<int>(), 6);
}

TEST(StageProgressTest, PoisonStrikesEveryThirdStageSecondOnceTheCountdownIsOver) {
  struct Case {
    int crossAllTime;
    int purgatoryTime;
    bool due;
  };
  // Second 0 counts as a multiple of three, so poison is due there as well; at 3 seconds a
  // countdown of 1 still holds it back.
  const Case cases[] = {{3, 0, true}, {6, 0, true}, {4, 0, false}, {3, 1, false}, {0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.crossAllTime << " s, countdown " << c.purgatoryTime);
    StageProgress progress;
    progress.setCrossAllTime(c.crossAllTime);
    progress.setPurgatoryTime(c.purgatoryTime);
    EXPECT_EQ(progress.poisonDue(), c.due);
  }
}

TEST(StageProgressTest, AGustIsDueAtOnceThenEveryTwentySeconds) {
  StageProgress progress;
  // A true answer restarts the interval from the time passed in, while a false one leaves it
  // alone: after the first gust, one millisecond short of the second interval is refused and the
  // full interval is accepted. After the reset the same time is due again.
  EXPECT_TRUE(progress.takeGustDue(StageProgress::kGustEveryMillis));
  EXPECT_FALSE(progress.takeGustDue(2 * StageProgress::kGustEveryMillis - 1));
  EXPECT_TRUE(progress.takeGustDue(2 * StageProgress::kGustEveryMillis));
  progress.resetGustTimer();
  EXPECT_TRUE(progress.takeGustDue(2 * StageProgress::kGustEveryMillis));
}

TEST(StageProgressTest, TheWinIsRecordedOnceAndANewSectionStartsWithout) {
  StageProgress progress;
  progress.setNeedShowWin(true);
  EXPECT_TRUE(progress.recordWin());
  EXPECT_TRUE(progress.getIswin());
  EXPECT_FALSE(progress.getNeedShowWin());
  // The first call also cleared the request to show the win; a repeated call returns false, so a
  // caller can act on the result once.
  EXPECT_FALSE(progress.recordWin());
  progress.setNextCrossNeed(2);
  progress.startSection();
  EXPECT_FALSE(progress.getIswin());
  EXPECT_EQ(progress.getNextCrossNeed(), 0);
}

}  // namespace
