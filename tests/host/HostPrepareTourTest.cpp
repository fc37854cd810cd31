// The battle preparation tour (host/scripts/prepare.txt): the preparation screen of each kind
// from the lobby (kinds 1 to 5 the way the game opens them after a gift pack, the world boss's
// directly), the world boss's start that starts nothing, a PVP start refused after the day's
// fights with the screen still usable, and a VIP boss start that charges its price and loads
// the battle; a picture at each step, the same log on two runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"

namespace {

TEST(HostPrepareTourTest, OpensEveryKindRefusesAndChargesTheSameWayTwice) {
  const host_tests::ScreenTourRun first = host_tests::playScreenTour("prepare", "prepare-a");
  const host_tests::ScreenTourRun second = host_tests::playScreenTour("prepare", "prepare-b");
  ASSERT_EQ(first.status, 0) << first.log;
  const std::vector<std::string> steps = {"preparation: the screen of kind 1 is shown",
                                          "host: scene MainLayer",
                                          "preparation: the screen of kind 3 is shown",
                                          "preparation: the screen of kind 4 is shown",
                                          "preparation: the screen of kind 5 is shown",
                                          "preparation: the screen of kind 6 is shown",
                                          "preparation: kind 6 starts no battle",
                                          "preparation: the screen of kind 5 is shown",
                                          "preparation: kind 5 starts no battle",
                                          "host: scene MainLayer",
                                          "preparation: the screen of kind 2 is shown",
                                          "preparation: kind 2 starts its battle",
                                          "battle: started"};
  const std::size_t missing = host_tests::firstMissing(first.log, steps);
  EXPECT_EQ(missing, steps.size()) << (missing < steps.size() ? steps[missing] : "") << "\n"
                                   << first.log;
  EXPECT_EQ(first.log, second.log);
  for (int frame : {420, 470, 510, 550, 590, 610, 650, 670, 715, 780, 820, 840}) {
    char name[32];
    std::snprintf(name, sizeof name, "/mark-%06d.png", frame);
    const std::string picture = first.snapshots + name;
    EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
    EXPECT_GT(std::filesystem::exists(picture) ? std::filesystem::file_size(picture) : 0, 0u)
        << picture;
  }
}

}  // namespace
