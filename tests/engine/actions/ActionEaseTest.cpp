// Eased actions: the curves at their ends and middle, and an eased move that takes the same
// time as the plain one and ends exactly where it would.
#include "engine/actions/ActionEase.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/MoveBy.h"
#include "engine/scene/Node.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace {

using engine::ActionEase;
using Curve = engine::ActionEase::Curve;

TEST(ActionEaseCurve, EndsAreExactAndTheMiddleFollowsTheCurve) {
  // The angle 0.785398163 is a quarter of pi, half of the quarter turn that the sine curves cover.
  // With rate 2, IN gives 0.5^2 = 0.25 and OUT gives 0.5^(1/2).
  const struct {
    Curve curve;
    float rate;
    float middle;
  } cases[] = {{Curve::SINE_IN, 1.0f, 1.0f - std::cos(0.785398163f)},
               {Curve::SINE_OUT, 1.0f, std::sin(0.785398163f)},
               {Curve::IN, 2.0f, 0.25f},
               {Curve::OUT, 2.0f, std::sqrt(0.5f)}};
  for (const auto& c : cases) {
    // The ends are compared exactly, so that an eased action starts and lands on its points
    // without drift; only the middle gets a rounding tolerance.
    EXPECT_EQ(ActionEase::ease(c.curve, c.rate, 0.0f), 0.0f);
    EXPECT_EQ(ActionEase::ease(c.curve, c.rate, 1.0f), 1.0f);
    EXPECT_NEAR(ActionEase::ease(c.curve, c.rate, 0.5f), c.middle, 1e-6f);
  }
}

class ActionEaseTest : public engine_testing::RunningScene {};

TEST_F(ActionEaseTest, EasedMoveEndsWhereThePlainMoveEnds) {
  engine::Node* node = show(engine::Node::create());
  node->runAction(ActionEase::createIn(engine::MoveBy::create(1.0f, engine::Vec2(0, 10)), 2.0f));
  frame(0.5f);
  // Half the time at rate 2 is 0.5^2 = 0.25 of the way, so 2.5 of 10.
  EXPECT_FLOAT_EQ(node->getPositionY(), 2.5f);
  frame(0.5f);
  EXPECT_FLOAT_EQ(node->getPositionY(), 10.0f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST(ActionEaseCurve, ElasticOutOvershootsTheEndAndSettlesOnIt) {
  const float period = 0.3f;
  // Past the end a quarter period in, back under it half a period later.
  EXPECT_GT(ActionEase::ease(Curve::ELASTIC_OUT, period, 0.15f), 1.0f);
  EXPECT_LT(ActionEase::ease(Curve::ELASTIC_OUT, period, 0.3f), 1.0f);
  // By now the swing must have died down to within a hundredth, so the exact landing at 1 causes
  // no visible jump.
  EXPECT_NEAR(ActionEase::ease(Curve::ELASTIC_OUT, period, 0.9f), 1.0f, 0.01f);
  EXPECT_EQ(ActionEase::ease(Curve::ELASTIC_OUT, period, 1.0f), 1.0f);
}

// The move lasts one second, so 0.15 s is also point 0.15 of the curve, where it stands above 1
// and carries the node past 100.
TEST_F(ActionEaseTest, AnElasticMoveOvershootsAndEndsOnItsPoint) {
  engine::Node* node = show(engine::Node::create());
  node->runAction(
      ActionEase::createElasticOut(engine::MoveBy::create(1.0f, engine::Vec2(100, 0)), 0.3f));
  frame(0.15f);
  EXPECT_GT(node->getPositionX(), 100.0f);
  frame(0.85f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The null is handed on instead of being wrapped in an ease with nothing to run.
TEST(ActionEaseCreate, NullActionAnswersNull) {
  EXPECT_EQ(ActionEase::createSineOut(nullptr), nullptr);
}

}  // namespace
