// The simulated leaderboard ladder and the play-time bookkeeping behind it.
//
// A foreground period runs from `inGame` (start-up and every return to the front) to
// `outGame` (going to the background or exiting); a second `inGame` inside a running period
// keeps the first start. `inGame` is the game's first database access at start-up: on the first
// day the game runs it stores the day's date text under "firstGameDate" and the epoch seconds
// under "upDataRankListTime" (the start of the ladder's growth clock); while the databases
// cannot be opened it only starts the period. `outGame` adds the whole minutes of the period to
// the day's key in the save dictionary, the day's date text followed by "_gameTime", written at
// once: the app may be ended while it is in the background. A period shorter than a minute
// writes nothing. Each of the two steps writes its keys in one transaction (one disk sync),
// so the first day's two keys are stored together or not at all. A singleton derived from the
// engine's reference counting, created on first use and alive until the process ends. GL
// thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

class RankList : public engine::Ref {
 public:
  static RankList* getInstance();

  void inGame();
  void outGame();

  // Whether a foreground period is running.
  bool isInGame() const { return periodStartMillis_ != 0; }
  // The minutes saved under a day's key ("20240131_gameTime"); 0 when none.
  int getGameMinutes(const std::string& dayKey) const;
  // The key of today's minutes.
  static std::string todayGameTimeKey();

  static constexpr const char* kFirstGameDateKey = "firstGameDate";
  static constexpr const char* kGrowthTimeKey = "upDataRankListTime";

 private:
  RankList() = default;
  // The first day's keys, when "firstGameDate" is still empty.
  static void markFirstGameDay();

  std::int64_t periodStartMillis_ = 0;
};
