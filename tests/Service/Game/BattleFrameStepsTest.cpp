/*
 * Checks how a long frame's time is cut into short steps, and how one step is cut into pieces for
 * a moving bullet. Both functions hand their parts to a callback, so the tests gather them in
 * order and compare them with a table.
 */
#include "Service/Game/BattleFrameSteps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<float> stepsOf(float dt, int* firstSteps) {
  std::vector<float> steps;
  *firstSteps = 0;
  BattleFrameSteps::forEachStep(dt, [&](float step, bool first) {
    steps.push_back(step);
    *firstSteps += first ? 1 : 0;
  });
  return steps;
}

// The single-precision values the frame clock gives: each step is compared exactly.
TEST(BattleFrameStepsTest, ALongFrameIsCutIntoStepsOfAtMostOneSixtieth) {
  struct Case {
    float dt;
    std::vector<float> steps;
  };
  const float sixtieth = 1.0f / 60.0f;
  // The last step is what the whole sixtieths leave: 0.021 gives 1/60 and about 0.00433. A frame
  // of 1/48, about 0.0208, is longer than a sixtieth and still stays whole.
  const Case cases[] = {
      {0.05f, {sixtieth, sixtieth, 0.016666664f}},
      {0.04f, {sixtieth, sixtieth, 0.006666664f}},
      {1.0f / 48.0f, {1.0f / 48.0f}},
      {0.021f, {sixtieth, 0.004333332f}},
      {sixtieth, {sixtieth}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dt);
    int firstSteps = 0;
    EXPECT_EQ(stepsOf(c.dt, &firstSteps), c.steps);
    EXPECT_EQ(firstSteps, 1);
  }
}

TEST(BattleFrameStepsTest, ABulletTravelsInPiecesNoLongerThanItsWidthAndTheExtra) {
  struct Case {
    const char* what;
    float speed;
    float width;
    float extra;
    std::vector<float> pieces;
  };
  // A quarter-second step keeps the figures exact: speed 4 travels 60 units in it.
  const float step = 0.25f;
  // A piece lasts (width + extra) / (60 * speed) seconds: 15 / 240 = 0.0625, and 40 / 240 = 1/6,
  // which leaves about 0.0833 for the second piece. A zero speed or length leaves the step whole.
  const Case cases[] = {
      {"fast: four pieces of 15", 4.0f, 11.0f, 4.0f, {0.0625f, 0.0625f, 0.0625f, 0.0625f}},
      {"fast: pieces of 40, the last cut to the time left",
       4.0f,
       36.0f,
       4.0f,
       {1.0f / 6.0f, 0.25f - 1.0f / 6.0f}},
      {"slower than its width", 0.5f, 36.0f, 4.0f, {step}},
      {"not moving", 0.0f, 6.0f, 4.0f, {step}},
      {"without a width to step by", 4.0f, 0.0f, 0.0f, {step}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<float> pieces;
    BattleFrameSteps::forEachPiece(step, c.speed, c.width, c.extra,
                                   [&](float piece) { pieces.push_back(piece); });
    ASSERT_EQ(pieces.size(), c.pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_FLOAT_EQ(pieces[i], c.pieces[i]);
  }
}

}  // namespace
