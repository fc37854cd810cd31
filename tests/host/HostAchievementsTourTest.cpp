// The achievements tour (host/scripts/achievements.txt): from the lobby's achievements button,
// the grid of chains, a chain's dialog, its go-to reaching the world map, and back to the lobby;
// a picture at each step.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"

namespace {

TEST(HostAchievementsTourTest, OpensAChainAndGoesWhereItProgresses) {
  const host_tests::ScreenTourRun run =
      host_tests::playScreenTour("achievements", "achievements-tour");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<std::string> steps = {
      "screen: AchievementLayer opened", "host: scene AchievementLayer", "host: tap 230 140",
      "screen: MapLayer opened",         "host: scene MapLayer",         "host: scene MainLayer"};
  const std::size_t missing = host_tests::firstMissing(run.log, steps);
  EXPECT_EQ(missing, steps.size()) << (missing < steps.size() ? steps[missing] : "") << "\n"
                                   << run.log;
  for (int frame : {420, 445, 470, 500}) {
    char name[32];
    std::snprintf(name, sizeof name, "/mark-%06d.png", frame);
    EXPECT_TRUE(std::filesystem::exists(run.snapshots + name)) << name;
  }
}

}  // namespace
