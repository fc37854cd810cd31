// The skins tour (host/scripts/skins.txt): from the preparation screen's skin button the skin
// screen's six cards, a skin's page and a swipe to the next, back to the list and a skin worn
// from its card; the worn skin's and a wingman's quality raised in their dialogs; the
// preparation screen's details buttons opening the equipped wingman's page and the equipped
// gun's page with its level-up dialog.
// A picture at each step, the same log on two runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RepeatableTour.h"

namespace {

TEST(HostSkinsTourTest, BrowsesWearsAndRaisesTheSameWayTwice) {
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
  host_tests::expectRepeatableTour("skins", steps,
                                   {490, 530, 570, 630, 730, 770, 830, 870, 970, 1050, 1100});
}

}  // namespace
