// The VIP and lottery tour (host/scripts/vip.txt): the lobby's VIP button at VIP levels 0, 3
// and 8, the pages turned both ways, a level's reward taken, both bosses, the challenge into
// the world map's panel, a VIP-boss battle and the return to the VIP screen; from the gallery,
// the lottery page's free draw, a paid ten-draw and a video draw with their results, the coupons'
// look and the draw result alone. A picture at each step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"
#include "TourPictures.h"

namespace {

TEST(HostVipTourTest, VisitsTheVipScreenItsBossAndTheLottery) {
  const host_tests::ScreenTourRun run = host_tests::playScreenTour("vip", "vip-tour");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<std::string> steps = {
      "screen: VipLayer opened (VIP 0, page 1)",
      "host: scene MainLayer",
      "screen: VipLayer opened (VIP 3, page 3)",
      "710000",
      "screen: MapLayer opened (mode 5",
      "battle: returns to VipLayer",
      "screen: VipLayer opened (VIP 3",
      "host: scene MainLayer",
      "screen: VipLayer opened (VIP 8, page 8)",
      "screen: WingmanGetLayer opened (free gold 5, free diamond 1)",
      "screen: WingmanGetShowLayer opened (kind 1)",
      "screen: WingmanGetShowLayer opened (kind 4)",
      "screen: WingmanGetShowLayer opened (kind 3)",
      "214001",
      "screen: WingmanGetShowLayer opened (kind 2)"};
  host_tests::expectStepsInOrder(run.log, steps);
  host_tests::expectMarkPictures(
      run.snapshots, {420,  500,  575,  720,  750,  770,  800,  850,  1060, 1250, 1340, 1520,
                      1570, 1598, 1640, 1660, 1700, 1780, 1850, 1950, 2020, 2050, 2080, 2160});
}

}  // namespace
