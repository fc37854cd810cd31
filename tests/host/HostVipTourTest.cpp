// The VIP tour (host/scripts/vip.txt): the lobby's VIP button at VIP levels 0, 3 and 8, the
// pages turned both ways, a level's reward taken, both bosses, the challenge into the world
// map's panel, a VIP-boss battle and the return to the VIP screen. A picture at each step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"
#include "TourPictures.h"

namespace {

TEST(HostVipTourTest, VisitsTheVipScreenItsRewardAndItsBoss) {
  const host_tests::ScreenTourRun run = host_tests::playScreenTour("vip", "vip-tour");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<std::string> steps = {
      "screen: VipLayer opened (VIP 0, page 1)", "host: scene MainLayer",
      "screen: VipLayer opened (VIP 3, page 3)", "710000",
      "screen: MapLayer opened (mode 5",         "battle: returns to VipLayer",
      "screen: VipLayer opened (VIP 3",          "host: scene MainLayer",
      "screen: VipLayer opened (VIP 8, page 8)"};
  const std::size_t missing = host_tests::firstMissing(run.log, steps);
  EXPECT_EQ(missing, steps.size()) << (missing < steps.size() ? steps[missing] : "") << "\n"
                                   << run.log;
  host_tests::expectMarkPictures(run.snapshots,
                                 {420, 500, 575, 720, 750, 770, 800, 850, 1060, 1250, 1340, 1520});
}

}  // namespace
