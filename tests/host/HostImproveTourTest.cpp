// The improvement tour (host/scripts/improve.txt): from the gallery's armory a gun bought and its
// properties panel with a skill held (its popup), the level-up dialog before and after a level
// up, its offer bought, two strengthenings that succeed and one that fails with its refund, and
// the stone fusion with minus and plus held and a fusion; a picture at each step, the same log
// on two runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RepeatableTour.h"

namespace {

TEST(HostImproveTourTest, LevelsStrengthensAndFusesTheSameWayTwice) {
  const std::vector<std::string> steps = {
      "screen: WeaponLayer opened (tab 1, replace mode 0)",
      "onEventNew(ILjava/lang/String;)V 140000 \"weapon_buy_id,11,,\"",
      "host: down 1 560 210",
      "host: up 1",
      "screen: UpgradeDialog opened (kind 1, item 11 at level 0)",
      "onEventNew(ILjava/lang/String;)V 142000 \"weapon_upgrade,11,level,1\"",
      "screen: UpgradeDialog raised item 11 to level 1",
      "toPay(I)V 14",
      "upgrade offer: weapon 11 raised to level 5",
      "screen: StrengthenDialog opened (weapon 11 at level 0)",
      "screen: StrengthenDialog weapon 11 at level 1: success (chance 100), 0 stones back",
      "screen: StrengthenDialog weapon 11 at level 2: success",
      "screen: StrengthenDialog weapon 11 at level 2: failure (chance 2), 2 stones back",
      "screen: Gemstone_synthesisDialog on kind 1 (count 20)",
      "host: down 2 340 135",
      "host: down 2 440 135",
      "screen: Gemstone_synthesisDialog fused 19 stones 502",
      "onEventNew(ILjava/lang/String;)V 143200 \"stonefuse_type,1,,\""};
  host_tests::expectRepeatableTour("improve", steps,
                                   {720, 790, 860, 900, 970, 1010, 1070, 1130, 1240, 1290});
}

}  // namespace
