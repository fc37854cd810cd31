// The simulated news of other players that fills the news banner between the player's own
// news: lines of eleven kinds (a draw's prize, a weapon's level or strengthening, a wingman's
// or a skin's grade, an endless reward, a PVP win or place), each about an opponent of the
// simulated leaderboard, made up from the configuration's reward tables.
//
// `generate` reads the tables once, then draws each line: its kind, then an opponent that no
// other line of the batch names (from the PVP list for the PVP kinds, the power list for the
// others), then the kind's pieces. A kind that has nothing to draw from (its opponent list,
// reward table or ladder row is missing or used up) gives no line, so a small package gives
// fewer lines and no draw ever picks from an empty list; the endless kind is drawn again while
// there are no endless candidates (fewer than three endless reward rows, or no opponent with
// the third one's score). Every random draw goes through `UtilMath::getRandNumber`, so a seeded
// run replays. Stateless between calls; GL thread only (it reads the databases).
#pragma once

#include <string>
#include <vector>

class SimulatedNews {
 public:
  static constexpr int kKinds = 11;
  // The opponents of each list, and the lines a batch tries to make.
  static constexpr int kListSize = 100;
  static constexpr int kBatch = 100;

  // Up to `count` lines, in the order drawn.
  static std::vector<std::string> generate(int count);
};
