// A steady battle frame on the real battle screen allocates nothing: the heads-up display read
// from its file with its joystick, fire button and minimap, refreshed every frame with the
// values it shows already (the goal count, the poison timer of a hard-mode stage, the bullet
// counters; the character reports its health as it heals), the boss bar standing still
// (support/HudBattle.h).
#include <gtest/gtest.h>

#include "support/AllocationCount.h"
#include "support/HudBattle.h"
#include "support/TestEnvironment.h"

namespace {

TEST(HudFrameAllocationTest, ASteadyBattleFrameOnTheRealHudAllocatesNothing) {
  hud_battle::Battle battle(testing_support::writableDir());
  ASSERT_TRUE(battle.ready());
  for (int i = 0; i < 60; ++i) battle.frame();
  const long before = counting_new::allocations.load();
  for (int i = 0; i < 60; ++i) battle.frame();
  const long made = counting_new::allocations.load() - before;
  EXPECT_EQ(made, 0) << made << " allocations in 60 frames";
}

}  // namespace
