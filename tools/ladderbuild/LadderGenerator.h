// The simulated opponents of the leaderboard file, made from a seed: the same seed and count
// always give the same rows, on every machine (only the raw outputs of std::mt19937, whose
// sequence the C++ standard fixes, are used; no library distribution).
//
// Row i (ids from 2; row 1 is the player, shipped separately) gets a unique name (some with an
// apostrophe or letters beyond ASCII, as players type them), a nation flag 1 to kFlagCount, a
// power ("score") that falls steeply from the strongest opponent to the weakest, so that a new
// player starts near the bottom of the ladder, and a VIP level that tends to rise with the
// power. PVP ratings, endless scores, skins and world-boss values start at 0: the game seeds the
// ratings itself, and its first launch starts the first endless season, which clears every
// endless score (so a packaged one would only cost that launch the writes of clearing it).
//
// Single-threaded build tool.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace ladderbuild {

struct LadderRow {
  int id = 0;
  std::string name;
  int flagPath = 0;
  int score = 0;
  int vipLevel = 0;
};

class LadderGenerator {
 public:
  static constexpr int kFlagCount = 20;
  static constexpr int kTopScore = 60000;
  static constexpr int kBottomScore = 60;
  static constexpr int kMaxVipLevel = 8;

  explicit LadderGenerator(uint32_t seed) : random_(seed) {}

  // `count` opponents with the ids 2 to count + 1.
  std::vector<LadderRow> rows(int count);

  // The rows as SQL text: a comment line, then one INSERT into "Rank" per row.
  static std::string toSql(const std::vector<LadderRow>& rows);

 private:
  // A whole number from 0 to bound - 1 (bound > 0).
  uint32_t below(uint32_t bound) { return random_() % bound; }
  // A number from 0 up to, not including, 1.
  double unit() { return random_() / 4294967296.0; }
  std::string uniqueName();
  int scoreAt(int index, int count);
  int vipLevelFor(int score);

  std::mt19937 random_;
  std::set<std::string> names_;
};

}  // namespace ladderbuild
