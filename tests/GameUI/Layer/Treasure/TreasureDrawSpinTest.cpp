// The roulette's light on its own: at least 2 s and two laps before anything lands, landings in
// the order the light meets the slots with each step 40 ms slower, and an end within a bounded
// number of laps whatever it was asked to land.
#include "GameUI/Layer/Treasure/TreasureDrawSpin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int64_t kFrameMs = 16;
// Far more frames than any spin needs; a spin still running then has not ended.
constexpr int kMostFrames = 5000;

std::vector<int> ring(int slots) {
  std::vector<int> ids;
  for (int id = 1; id <= slots; ++id) ids.push_back(id);
  return ids;
}

// One spin run frame by frame from 0 ms, with what each moving step showed.
struct SpinRun {
  std::vector<int64_t> stepTimes;
  std::vector<int> landedIds;
  int64_t firstLanding = -1;
  int lapsAtFirstLanding = -1;
  int64_t end = -1;
  bool eachLandedUnderTheLight = true;
};

SpinRun spin(TreasureDrawSpin& light, const std::vector<int>& ringIds,
             const std::vector<int>& toLand) {
  SpinRun run;
  light.start(ringIds, toLand, 0);
  for (int frame = 0; frame < kMostFrames && light.isRunning(); ++frame) {
    const int64_t now = frame * kFrameMs;
    const TreasureDrawSpin::Step step = light.advance(now);
    if (!step.moved)
      continue;
    run.stepTimes.push_back(now);
    for (int index : step.landed) {
      run.eachLandedUnderTheLight = run.eachLandedUnderTheLight && index == light.getLight();
      run.landedIds.push_back(ringIds[index]);
      if (run.firstLanding < 0) {
        run.firstLanding = now;
        run.lapsAtFirstLanding = light.getLaps();
      }
    }
    if (step.finished)
      run.end = now;
  }
  return run;
}

// Whether the ids come in ring order from wherever the first one is (a rotation of the sorted
// ids).
bool inRingOrder(const std::vector<int>& ids) {
  int descents = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (ids[(i + 1) % ids.size()] < ids[i])
      ++descents;
  }
  return ids.size() < 2 || descents == 1;
}

TEST(TreasureDrawSpinTest, NothingLandsBeforeTwoSecondsAndTwoLapsThenInTheOrderTheLightMeets) {
  struct Case {
    int slots;
    std::vector<int> drawn;  // in draw order
  };
  const Case cases[] = {{14, {12, 9, 3}}, {14, {1}}, {14, {14, 13, 2}}, {3, {3, 1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slots) + " slots, first drawn " + std::to_string(c.drawn[0]));
    TreasureDrawSpin light;
    const SpinRun run = spin(light, ring(c.slots), c.drawn);
    ASSERT_GE(run.end, 0) << "the spin ended";
    EXPECT_GE(run.firstLanding, TreasureDrawSpin::kLeastMs);
    EXPECT_GE(run.lapsAtFirstLanding, TreasureDrawSpin::kLeastLaps);
    EXPECT_TRUE(run.eachLandedUnderTheLight);
    ASSERT_EQ(run.landedIds.size(), c.drawn.size());
    EXPECT_TRUE(inRingOrder(run.landedIds)) << "the order the light meets them, not draw order";
    EXPECT_FALSE(light.isRunning());
    EXPECT_LE(run.end, TreasureDrawSpin::kLeastMs + 6000) << "within a lap of landing";
  }
}

TEST(TreasureDrawSpinTest, OnceLandingCanStartEachStepIsFortyMillisecondsSlower) {
  TreasureDrawSpin light;
  light.start(ring(14), {5, 11}, 0);
  int64_t lastStep = -1;
  int64_t delayBefore = light.getStepDelay();
  int slowSteps = 0;
  for (int frame = 0; frame < kMostFrames && light.isRunning(); ++frame) {
    const int64_t now = frame * kFrameMs;
    const TreasureDrawSpin::Step step = light.advance(now);
    if (!step.moved)
      continue;
    if (lastStep >= 0) {
      EXPECT_GE(now - lastStep, delayBefore) << "no step comes early";
    }
    const bool landing =
        now >= TreasureDrawSpin::kLeastMs && light.getLaps() >= TreasureDrawSpin::kLeastLaps;
    if (!step.finished) {
      EXPECT_EQ(light.getStepDelay(), delayBefore + (landing ? TreasureDrawSpin::kSlowDownMs : 0))
          << now;
    }
    slowSteps += landing ? 1 : 0;
    lastStep = now;
    delayBefore = light.getStepDelay();
  }
  EXPECT_FALSE(light.isRunning());
  EXPECT_GT(slowSteps, 0);
  EXPECT_EQ(light.getStepDelay(), TreasureDrawSpin::kFirstDelayMs) << "back to 50 ms at the end";
}

TEST(TreasureDrawSpinTest, ASpinEndsWithinItsLapsEvenWhenAskedForASlotOffTheRing) {
  TreasureDrawSpin light;
  const SpinRun run = spin(light, ring(14), {99});
  ASSERT_GE(run.end, 0) << "the spin ended";
  EXPECT_LE(run.end, 30000) << "two landing laps of ever slower steps";
  ASSERT_EQ(light.getWon().size(), 1u) << "it lands where the light stands";
  EXPECT_EQ(light.getWon().front(), light.getLight());
}

TEST(TreasureDrawSpinTest, WonSlotsStayUntilTheNextSpinAndTheLightStaysWhereItStopped) {
  TreasureDrawSpin light;
  const SpinRun first = spin(light, ring(14), {4, 8});
  ASSERT_GE(first.end, 0);
  EXPECT_TRUE(light.isWon(3));
  EXPECT_TRUE(light.isWon(7));
  const int stoppedAt = light.getLight();
  light.start(ring(14), {2}, 0);
  EXPECT_TRUE(light.getWon().empty());
  EXPECT_EQ(light.getLight(), stoppedAt);
  EXPECT_TRUE(light.advance(0).moved) << "the first step goes at once";
  EXPECT_EQ(light.getLight(), (stoppedAt + 1) % 14);
}

}  // namespace
