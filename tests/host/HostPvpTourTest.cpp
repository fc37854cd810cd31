// The PVP tour (host/scripts/pvp.txt): the arena over sample fights, the day's reward claimed,
// a challenge through the world map's PVP panel into the battle, the win that leaves for a new
// arena at the place taken, the history with a revenge into the PVP preparation screen, back to
// the lobby, the next day's reward after the clock moved, the three-opponent screen and the
// ranking rows; a picture at each step, the same log on two runs.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "RepeatableTour.h"

namespace {

// The arena's opening line after the battle, with its place as the first group.
std::smatch placeAfterTheWin(const std::string& log) {
  static const std::regex line(
      "BattleChallengeLayer opened \\(place ([0-9]+), 5 candidates, back to the lobby\\)");
  std::smatch found;
  std::regex_search(log, found, line);
  return found;
}

TEST(HostPvpTourTest, ChallengesWinsRevengesAndClaimsTheSameWayTwice) {
  const std::vector<std::string> steps = {
      "screen: BattleChallengeLayer opened (place 10001, 5 candidates, back by popping)",
      "620000 \"pvp_receive,6,,\"",
      "screen: MapLayer opened (mode 3",
      "battle: started",
      "battle: the victory dialog opens",
      "battle: ended",
      "5 candidates, back to the lobby)",
      "screen: EndlessRewardDialog opened (kind 1, 7 rows)",
      "preparation: the screen of kind 5 is shown",
      "host: scene BattleChallengeLayer, EndlessRewardDialog",
      "host: scene MainLayer",
      "host: the clock reads 2026-01-10 09:00",
      "5 candidates, back by popping)",
      "620000 \"pvp_receive,6,,\"",
      "host: scene MainLayer",
      "screen: PVPLayer opened (place ",
      "host: screen RankCells"};
  const host_tests::ScreenTourRun first =
      host_tests::expectRepeatableTour("pvp", steps,
                                       {420, 445, 470, 520, 740, 760, 930, 1020, 1050, 1100, 1130,
                                        1160, 1200, 1240, 1265, 1290, 1320, 1350, 1400});
  if (::testing::Test::HasFatalFailure())
    return;
  // The arena after the win shows the place taken, above the bottom of the ladder.
  const std::smatch after = placeAfterTheWin(first.log);
  ASSERT_FALSE(after.empty());
  EXPECT_LT(std::stoi(after[1]), 10001);
}

}  // namespace
