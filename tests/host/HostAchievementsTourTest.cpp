// The achievements tour (host/scripts/achievements.txt): from the lobby's achievements button,
// the grid of chains, a chain's dialog, its go-to reaching the world map, and back to the lobby;
// a picture at each step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"
#include "TourPictures.h"

namespace {

TEST(HostAchievementsTourTest, OpensAChainAndGoesWhereItProgresses) {
  const host_tests::ScreenTourRun run =
      host_tests::playScreenTour("achievements", "achievements-tour");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<std::string> steps = {
      "screen: AchievementLayer opened", "host: scene AchievementLayer", "host: tap 230 140",
      "screen: MapLayer opened",         "host: scene MapLayer",         "host: scene MainLayer"};
  host_tests::expectStepsInOrder(run.log, steps);
  host_tests::expectMarkPicturesExist(run.snapshots, {420, 445, 470, 500});
}

}  // namespace
