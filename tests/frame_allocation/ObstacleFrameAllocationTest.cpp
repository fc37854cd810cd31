// The obstacles' frame allocates nothing once every membership has its size: 100 obstacles with
// ranges, conveyors moving their tops and their rider, 20 enemies within the ranges.
#include <gtest/gtest.h>

#include "support/AllocationCount.h"
#include "support/ObstacleField.h"

namespace {

TEST(ObstacleFrameAllocationTest, TheObstaclesBehaviourAllocatesNothingInASteadyFrame) {
  obstacle_field::Field field(100);
  ASSERT_TRUE(field.ready());
  // The first frames raise the arrivals (and their events) and give the lists their sizes.
  for (int i = 0; i < 4; ++i) field.frame();
  const float riderY = field.riderY();
  const long before = counting_new::allocations.load();
  for (int i = 0; i < 61; ++i) field.frame();
  const long made = counting_new::allocations.load() - before;
  EXPECT_EQ(made, 0) << made << " allocations in 61 frames";
  EXPECT_FLOAT_EQ(field.riderY(), riderY + 1.0f) << "the first lift carried its rider";
}

}  // namespace
