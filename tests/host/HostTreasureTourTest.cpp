// The treasure tour (host/scripts/treasure.txt): the hub from the gallery on its lottery tab, the
// roulette tab with a draw paid, its light mid-way and landed with the goods it brought, the
// first weekly chest reached, shown in its pop-up and claimed, the boxes tab with a closed, a
// ready and two VIP-held slots, a box started and one received, and back to the lottery; the
// notice band at 0, 5 and 10 s. A picture at each step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"
#include "TourPictures.h"

namespace {

TEST(HostTreasureTourTest, SpinsTheRouletteClaimsAChestAndStartsAndReceivesABox) {
  const host_tests::ScreenTourRun run = host_tests::playScreenTour("treasure", "treasure-tour");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<std::string> steps = {"open_box,811",
                                          "screen: WingmanGetLayer opened",
                                          "screen: TreasureLayer opened (tab 1)",
                                          "310000 \"draw_once,0,,\"",
                                          "roulette: the spin landed; 2 goods shown",
                                          "312000 \"draw_reward,10,,\"",
                                          "open_box,810",
                                          "reward_box,811"};
  host_tests::expectStepsInOrder(run.log, steps);
  host_tests::expectMarkPictures(run.snapshots, {440, 470, 540, 780, 800, 830, 860, 880, 900, 980,
                                                 1020, 1050, 1061, 1361, 1661});
}

}  // namespace
