// The shake: its target swings about its place within the strength and stands on the place
// again when the shake ends or is stopped.
#include "engine/actions/Shake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace {

class ShakeTest : public engine_testing::RunningScene {};

TEST_F(ShakeTest, TheTargetSwingsWithinTheStrengthAndEndsOnItsPlace) {
  engine::Node* node = show(engine::Node::create());
  node->setPosition(40.0f, 30.0f);
  node->runAction(engine::Shake::create(0.5f, 4.0f));
  bool moved = false;
  // 29 frames of 1/60 s make about 0.483 s, just short of the 0.5 s duration, so every check falls
  // while the shake still runs.
  for (int i = 0; i < 29; ++i) {
    frame(1.0f / 60.0f);
    const float dx = node->getPositionX() - 40.0f;
    const float dy = node->getPositionY() - 30.0f;
    EXPECT_LE(std::fabs(dx), 4.0f + 1e-4f) << i;
    EXPECT_LE(std::fabs(dy), 4.0f + 1e-4f) << i;
    // A single frame may happen to show no offset, so one displaced frame among the 29 is enough.
    moved = moved || dx != 0.0f || dy != 0.0f;
  }
  EXPECT_TRUE(moved);
  // The 30th frame brings the sum to 0.5 s, but rounding may leave it a hair short; one more frame
  // surely passes the end.
  frame(1.0f / 60.0f);
  frame(1.0f / 60.0f);
  EXPECT_EQ(node->getPosition(), engine::Vec2(40.0f, 30.0f));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ShakeTest, AStoppedShakePutsItsTargetBack) {
  engine::Node* node = show(engine::Node::create());
  node->setPosition(10.0f, 10.0f);
  node->runAction(engine::Shake::create(1.0f, 8.0f));
  frame(0.1f);
  frame(0.013f);
  // If the node stood on its place here, the last check would pass without the stop having
  // restored anything.
  ASSERT_NE(node->getPosition(), engine::Vec2(10.0f, 10.0f));
  node->stopAllActions();
  EXPECT_EQ(node->getPosition(), engine::Vec2(10.0f, 10.0f));
}

}  // namespace
