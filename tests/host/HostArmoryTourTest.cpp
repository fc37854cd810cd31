// The armory tour (host/scripts/armory.txt): from the lobby's weapon button the guns grid, a
// gun's details panel, its purchase (its early unlock for 50 diamonds), reveal and power popup, the
// knives tab and the locked drones tab, and back to the lobby; then a preparation screen's slot
// opening the armory in replace mode, whose card fills the slot and closes it, and the gallery's
// armory; a picture at each step, the same log on two runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"

namespace {

TEST(HostArmoryTourTest, BrowsesBuysAndSwitchesTabsTheSameWayTwice) {
  const host_tests::ScreenTourRun first = host_tests::playScreenTour("armory", "armory-a");
  const host_tests::ScreenTourRun second = host_tests::playScreenTour("armory", "armory-b");
  ASSERT_EQ(first.status, 0) << first.log;
  const std::vector<std::string> steps = {
      "screen: WeaponLayer opened (tab 1, replace mode 0)",
      "host: scene WeaponLayer",
      "host: tap 730 338",
      "host: tap 330 64",
      "onEvent(FLjava/lang/String;I)V 410011 \"50\" 3",
      "onEventNew(ILjava/lang/String;)V 140000 \"weapon_buy_id,11,,\"",
      "screen: UpZhanLiDialog opened",
      "host: tap 58 448",
      "screen: UpZhanLiDialog closes",
      "host: tap 58 448",
      "host: tap 75 290",
      "host: tap 75 220",
      "host: tap 58 448",
      "host: scene MainLayer",
      "host: scene ReadyLayer",
      "screen: WeaponLayer opened (tab 1, replace mode 4)",
      "host: tap 200 330",
      "host: scene ReadyLayer",
      "host: screen WeaponLayer",
      "screen: WeaponLayer opened (tab 1, replace mode 0)"};
  const std::size_t missing = host_tests::firstMissing(first.log, steps);
  EXPECT_EQ(missing, steps.size()) << (missing < steps.size() ? steps[missing] : "") << "\n"
                                   << first.log;
  EXPECT_EQ(first.log, second.log);
  for (int frame : {440, 480, 530, 670, 700, 760, 800, 850, 890, 930}) {
    char name[32];
    std::snprintf(name, sizeof name, "/mark-%06d.png", frame);
    const std::string picture = first.snapshots + name;
    EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
    EXPECT_GT(std::filesystem::exists(picture) ? std::filesystem::file_size(picture) : 0, 0u)
        << picture;
  }
}

}  // namespace
