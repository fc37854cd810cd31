// The armory tour (host/scripts/armory.txt): from the lobby's weapon button the guns grid, a
// gun's details panel, its purchase (its early unlock for 50 diamonds), reveal and power popup, the
// knives tab and the locked drones tab, and back to the lobby; then a preparation screen's slot
// opening the armory in replace mode, whose card fills the slot and closes it, and the gallery's
// armory; a picture at each step, the same log on two runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RepeatableTour.h"

namespace {

TEST(HostArmoryTourTest, BrowsesBuysAndSwitchesTabsTheSameWayTwice) {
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
  host_tests::expectRepeatableTour("armory", steps,
                                   {440, 480, 530, 670, 700, 760, 800, 850, 890, 930});
}

}  // namespace
