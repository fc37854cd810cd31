// The skins tour (host/scripts/skins.txt): from the preparation screen's skin button the skin
// screen's six cards, a skin's page and a swipe to the next, back to the list and a skin worn
// from its card; the worn skin's and a wingman's quality raised in their dialogs; the
// preparation screen's details buttons opening the equipped wingman's page and the equipped
// gun's page with its level-up dialog.
// A picture at each step, the same log on two runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"

namespace {

TEST(HostSkinsTourTest, BrowsesWearsAndRaisesTheSameWayTwice) {
  const host_tests::ScreenTourRun first = host_tests::playScreenTour("skins", "skins-a");
  const host_tests::ScreenTourRun second = host_tests::playScreenTour("skins", "skins-b");
  ASSERT_EQ(first.status, 0) << first.log;
  const std::vector<std::string> steps = {
      "host: scene ReadyLayer",
      "screen: SkinLayer opened (6 skins)",
      "host: drag 1 600 240 380 240 10",
      "host: tap 335 53",
      "host: screen SkinQualityUpDialog",
      "onEventNew(ILjava/lang/String;)V 162000 \"skin_qualityyup,1131,,\"",
      "host: screen WingmanQualityUpDialog",
      "onEventNew(ILjava/lang/String;)V 152000 \"wingman_qualityup,302,,\"",
      "host: scene ReadyLayer",
      "screen: Weapon_detailsLayer opened (item 0 of 1)",
      "host: scene ReadyLayer",
      "screen: Weapon_detailsLayer opened (item 0 of 1)",
      "screen: UpgradeDialog opened (kind 1, item 10 at level 0)"};
  const std::size_t missing = host_tests::firstMissing(first.log, steps);
  EXPECT_EQ(missing, steps.size()) << (missing < steps.size() ? steps[missing] : "") << "\n"
                                   << first.log;
  EXPECT_EQ(first.log, second.log);
  for (int frame : {490, 530, 570, 630, 730, 770, 830, 870, 970, 1050, 1100}) {
    char name[32];
    std::snprintf(name, sizeof name, "/mark-%06d.png", frame);
    const std::string picture = first.snapshots + name;
    EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
    EXPECT_GT(std::filesystem::exists(picture) ? std::filesystem::file_size(picture) : 0, 0u)
        << picture;
  }
}

}  // namespace
