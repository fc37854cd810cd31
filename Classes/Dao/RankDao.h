// The rules over the leaderboard file's table "Rank" (row 1 the player, every other row a
// simulated opponent): the player's row and places, the power and endless lists shown on the
// ranking screens (the top ten and the neighbourhood of the player), single values, whether a
// nickname is taken, the writes to the player's row and the weekly reset of the endless season.
//
// Places: a row's place is the number of rows whose score is at least its own, so a row with
// the player's score counts ahead of the player. Lists order equal scores by id, the higher id
// first, which agrees with that count (the player, id 1, is the last of its equals). Every value
// in a query is a bound parameter. "Rank" rows are never cached: every call reads afresh; the
// records answered are autoreleased.
//
// Weekly reset (`UpdateEndLessRankList`): runs only while the game date (the server's) is
// today's local date. The first time (no stored date) it resets the season; later it walks the
// days from the stored date to today and resets once for each Friday passed, marking that
// Friday's day of the month in "endLessUpdate"; a reset on a Friday marks that Friday too, so
// the same Friday never resets twice. A reset zeroes every endless score and tag (writing only
// the rows that have one), grows the ladder's power a little, stores today as the date and
// clears the six weekly reward flags, the leaderboard's writes in one step. Its writes pass
// over every row, so the reset waits with the ladder's work due (LadderDueWork), with the date
// of the call; the season's keys wait with it, so a call before it ran finds the same reset due
// and does not queue it again.
//
// Every read and write of the leaderboard here first runs the ladder's work that is due.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"
#include "Model/Data/KTUserInfo.h"

class DateString;
class Rank;

class RankDao : public BaseDao {
 public:
  static constexpr int kPlayerRowId = 1;
  // The list shapes: the first kShortListLength rows while the player is among them, else the
  // top kTopCount, the kNeighbourCount rows above the player, the player, and the
  // kNeighbourCount rows below.
  static constexpr int kShortListLength = 21;
  static constexpr int kTopCount = 10;
  static constexpr int kNeighbourCount = 10;
  static constexpr int kEndlessRewardCount = 6;
  static constexpr int kFriday = 5;
  static constexpr const char* kEndlessYearKey = "endLessYear";
  static constexpr const char* kEndlessMonthKey = "endLessMonth";
  static constexpr const char* kEndlessDayKey = "endLessDay";
  static constexpr const char* kEndlessFridayKey = "endLessUpdate";
  // Followed by the reward's number, 1 to kEndlessRewardCount.
  static constexpr const char* kEndlessRewardKeyPrefix = "ENDLESSREWARD";

  using ListCallback = std::function<void()>;

  [[nodiscard]] static RankDao* getInstance();

  // The player's row (id 1); a record with id -1 when it is missing, null when the file cannot
  // be read.
  [[nodiscard]] Rank* findMyRankInfo();
  // Its score (0 when it cannot be read).
  int findMyRankScore();
  // The strongest opponent's score; 0 without opponents.
  int findTheFirstFightingForce();
  // The power place a score would have: the rows whose score is at least it.
  int findPlaceOfScore(int score);
  // The score at that power place; -1 past the end or when the read fails.
  int findScoreByRanking(int place);
  // The player's power place, also kept as the power list's place; 0 when the player's row
  // cannot be read.
  int findMyRank();
  // The player's endless place; 0 when the player's row cannot be read.
  int findMyEndLessRank();
  // The strongest opponents by power or by PVP rating, with the places 1, 2, ...
  ModelArray findPowerRankByRank(int count);
  ModelArray findPVPRankByRank(int count);
  // True when no row has exactly this name (also when the read fails).
  [[nodiscard]] bool checkName(const std::string& name);

  // The power and endless lists, each row with its place (see the shapes above).
  ModelArray findByOrder();
  ModelArray findEndlessRankList();
  // The entry right after the player's in the power list (after updating the player's VIP
  // level) or the endless list; null when there is none.
  [[nodiscard]] Rank* findLastRankInfo();
  [[nodiscard]] Rank* findEndLessLastRankInfo();
  // Fills the kept power (endless) list and place afresh, then calls the callback if given.
  void requestRankList(const ListCallback& callback);
  void requestEndLessRankList(const ListCallback& callback);
  const std::vector<KTUserInfo>& getRankList() const { return rankList_; }
  int getMyRank() const { return myRank_; }
  const std::vector<KTUserInfo>& getEndLessRankList() const { return endlessList_; }
  int getMyEndLessRank() const { return myEndlessRank_; }

  // Writes to the player's row, each at once; false (logged) when the row is missing or the
  // write failed. A new power score is reported to the social leaderboard service
  // (`ScoreReporter`) once it is saved.
  [[nodiscard]] bool addScore(int delta);
  [[nodiscard]] bool addEndLessScore(int score);
  // The VIP level from the VIP rules.
  [[nodiscard]] bool updateVipLvl();

  // The weekly reset of the endless season (the flag is not used).
  void UpdateEndLessRankList(bool unused);
  void UpdateRankList(bool /*unused*/) {}
  void updateRank() {}
  void updateEndLess() {}

 private:
  struct Ladder;

  RankDao() = default;
  static const Ladder& powerLadder();
  static const Ladder& endlessLadder();
  // The player's place on that ladder; 0 when the player's row cannot be read.
  int placeOn(const Ladder& ladder);
  int placeOfValue(const Ladder& ladder, std::int64_t value);
  ModelArray listAround(const Ladder& ladder, int place);
  [[nodiscard]] static Rank* entryAfterPlayer(const ModelArray& list);
  static std::vector<KTUserInfo> entriesOf(const ModelArray& list, bool endless);
  // Writes the player's row changed by `change`.
  [[nodiscard]] bool changeMyRow(const std::function<void(Rank&)>& change, const char* what);
  // The day of the month of the first Friday, walking from the stored date to today, that is
  // not the Friday of the last reset; 0 when there is none.
  static int fridayToReset(const DateString& stored, const DateString& today, int lastFriday);
  // Hands the season's reset to LadderDueWork, with today's date.
  void resetEndlessSeason(const DateString& today);
  // The reset: every endless score and tag zeroed (writing only the rows that have one), the
  // ladder's power grown a little, then the season's keys; false when not saved.
  [[nodiscard]] static bool resetEndlessSeasonNow(const DateString& today);

  std::vector<KTUserInfo> rankList_;
  int myRank_ = 0;
  std::vector<KTUserInfo> endlessList_;
  int myEndlessRank_ = 0;
};
