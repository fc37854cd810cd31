// The endless tour (host/scripts/endless.txt): the endless hub with the player far down the
// ladder, the map's endless panel and the run it starts, a death into the endless result, the
// touch that leaves for the hub (which now returns to the lobby, the player still beyond place
// 21) and its reward table; then the PVP record dialog, the world-boss result and the hidden
// section's result through the gallery; a picture at each step, the same log on two runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RepeatableTour.h"

namespace {

TEST(HostEndlessTourTest, RunsDiesReturnsToTheHubAndShowsTheResultsTheSameWayTwice) {
  const std::vector<std::string> steps = {"screen: EndlessLayerNew opened (place 10001, 22 rows)",
                                          "host: scene EndlessLayerNew",
                                          "host: scene MapLayer",
                                          "battle: started",
                                          "battle: loaded",
                                          "battle: the character died",
                                          "screen: EndlessResultDialog opened (score 0, level 1)",
                                          "battle: lost",
                                          "battle: ended",
                                          "battle: returns to EndlessLayerNew",
                                          "screen: EndlessLayerNew opened (place 10001, 22 rows)",
                                          "host: scene EndlessLayerNew",
                                          "screen: EndlessRewardDialog opened (kind 0, 3 rows)",
                                          "host: screen EndlessRewardDialog1",
                                          "screen: EndlessRewardDialog opened (kind 1, 5 rows)",
                                          "host: screen WorldBossResultDialog",
                                          "host: screen SpecialResultDialog",
                                          "running scene: EndlessLayerNew"};
  host_tests::expectRepeatableTour(
      "endless", steps, {430, 470, 700, 725, 760, 940, 980, 1020, 1040, 1070, 1100, 1130});
}

}  // namespace
