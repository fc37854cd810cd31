// The waiting list of a volley's bullets: delays in whole milliseconds taken off by the frame
// time, launches when a delay is no longer above 0, in the order queued.
#include "Action/PendingVolleyBullets.h"

#include <gtest/gtest.h>

#include <vector>

#include "ActionBattle.h"

namespace {

class PendingVolleyBulletsTest : public action_testing::ActionBattle {};

TEST_F(PendingVolleyBulletsTest, ABulletLeavesOnTheTickThatTakesItsDelayToZero) {
  PendingVolleyBullets pending;
  std::vector<int> launched;
  pending.setLauncher([&launched](BulletVO& bullet) { launched.push_back(bullet.getBulletId()); });
  for (int delay : {0, 17, 40, 1000}) {
    engine::RefPtr<BulletVO> bullet =
        BulletVO::create(role.get(), 0.0f, 1.0f, 0.0f, 0.0f, delay, 0, 0, 1200.0f, 1.0f);
    pending.queue(bullet, delay);
  }
  pending.tick(0.017f);
  EXPECT_EQ(launched, (std::vector<int>{0, 17}));
  // 40 - 17 = 23 left; 23.3 ms more leaves -0.3, truncated to 0: due.
  pending.tick(0.0233f);
  EXPECT_EQ(launched, (std::vector<int>{0, 17, 40}));
  ASSERT_EQ(pending.size(), 1u);
  // 1000 - 17 = 983, less 23.3: 959.7, truncated.
  EXPECT_EQ(pending.getWaiting()[0].delayMillis, 959);
}

}  // namespace
