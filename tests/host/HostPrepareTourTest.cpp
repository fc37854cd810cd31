// The battle preparation tour (host/scripts/prepare.txt): the preparation screen of each kind
// from the lobby (kinds 1 to 5 the way the game opens them after a gift pack, the world boss's
// directly), the world boss's start that starts nothing, a PVP start refused after the day's
// fights with the screen still usable, and a VIP boss start that charges its price and loads
// the battle; a picture at each step, the same log on two runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RepeatableTour.h"

namespace {

TEST(HostPrepareTourTest, OpensEveryKindRefusesAndChargesTheSameWayTwice) {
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
  host_tests::expectRepeatableTour("prepare", steps,
                                   {420, 470, 510, 550, 590, 610, 650, 670, 715, 780, 820, 840});
}

}  // namespace
