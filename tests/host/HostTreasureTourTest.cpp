// The treasure tour (host/scripts/treasure.txt): the hub from the gallery on its lottery tab, the
// roulette tab, the boxes tab with a closed, a ready and two VIP-held slots, a box started and
// one received, and back to the lottery; the notice band at 0, 5 and 10 s. A picture at each
// step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"
#include "TourPictures.h"

namespace {

TEST(HostTreasureTourTest, SwitchesTheHubsTabsAndStartsAndReceivesABox) {
  const host_tests::ScreenTourRun run = host_tests::playScreenTour("treasure", "treasure-tour");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<std::string> steps = {"open_box,811", "screen: WingmanGetLayer opened",
                                          "screen: TreasureLayer opened (tab 1)", "open_box,810",
                                          "reward_box,811"};
  const std::size_t missing = host_tests::firstMissing(run.log, steps);
  EXPECT_EQ(missing, steps.size()) << (missing < steps.size() ? steps[missing] : "") << "\n"
                                   << run.log;
  host_tests::expectMarkPictures(run.snapshots, {440, 460, 480, 560, 600, 630, 641, 941, 1241});
}

}  // namespace
