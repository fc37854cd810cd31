// The local PVP ladder over the leaderboard rows ("Rank"): every row has a PVP rating
// ("PVPValue"), and the place of a row is one more than the number of rows rated higher.
//
// The Dao seeds the ratings (while the player's is still 0, at most once a day: see
// `getInstance`), shows the ladder around the player, offers five opponents to challenge,
// builds an opponent from its power (`PVPOpponent`), lets the player take a beaten opponent's
// rating, reshuffles the opponents a few times a day (`PVPLadderUpdate`), keeps the history of
// the last seven days in the save table "PVPRecord" and finds the reward tier of a place. Rows of
// the leaderboard are read fresh, past the record cache, once the ladder's due work
// (LadderDueWork) has run; its writes change only the columns the rule changes, each step in one
// transaction that is kept whole or not at all: a failed write is reported, never taken as done.
// Every random pick draws from the game's seeded source, so a run replays.
//
// Holds the challenge list (retained rows, empty until first built). Singleton made on first
// use, never released. GL thread only.
#pragma once

#include <string>

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class PVPDataObj;
class PVPRecord;
class PVPRewardInfo;
class Rank;

class PVPDao : public BaseDao {
 public:
  static constexpr int kChallengeCount = 5;
  static constexpr int kHistoryDays = 7;
  static constexpr const char* kOpenKey = "isPvpOpen";

  // Made on first use, which seeds the ratings (as `initPVPValue`, only while the player's
  // rating is 0) when that is due: while no opponent is rated yet, or on a new day of the ladder
  // (`RankList::beganNewDay`). The seeding is drawn then and written with the ladder's due work
  // (LadderDueWork), before the ladder is read. A second launch on the same day leaves the
  // ratings as they are.
  [[nodiscard]] static PVPDao* getInstance();

  // While the player's rating is 0: every row, the player's too, gets a random 7 to 13 tenths of
  // its power (only the rows whose rating changes are written). False when the ratings were due
  // but not written.
  [[nodiscard]] bool initPVPValue();

  // The player's place.
  int getMyPVPRank();
  // The rows shown on the ladder, each with its place (`setRank`): the top 21 while the player
  // is among them; otherwise the top 10, the 10 rows just above the player and, from the
  // player's rating down, 11 rows (the player first among equal ratings).
  ModelArray getPVPRankList();

  // Builds the challenge list for the place p. Below place 7: every row above the player.
  // Otherwise five different places drawn from p - p^0.75 (cut) to p - 1 (fewer when the
  // ladder has fewer rows there), each with the row at that place. Rows without a skin get one
  // of 1110, 1120 and 1160, written at once. False when those skins were not saved.
  [[nodiscard]] bool updateNpcData(int place);
  // The challenge list, built for the place first when none is held.
  ModelArray getNPCData(int place);

  // The opponent built for a power (`PVPOpponent`).
  [[nodiscard]] PVPDataObj* getPVPDataByPower(int power);

  // The player beat the row: rows of its rating read before it rise by one point (they stay
  // ahead of the player), the player takes its rating and it takes the player's; the challenge
  // list is built again and the win is recorded. False when the ratings were not written (then
  // nothing changed) or the history entry was not saved.
  [[nodiscard]] bool PVPWin(Rank* opponent);

  // The periodic reshuffle (`PVPLadderUpdate`), only while "isPvpOpen" is non-zero, recording
  // the attack when the player was overtaken. False when it was due but not written.
  [[nodiscard]] bool updatePVPRank();

  // A history entry with today's date (device clock), status 0, inserted at once.
  [[nodiscard]] bool savePVPRecord(const std::string& name, int power, const std::string& icon,
                                   int skinId, int rankChange, int isAttack);
  // The history in table order; entries dated more than seven days from today are deleted.
  ModelArray getPVPRecord();
  // Sets the entry's revenge status and writes it at once.
  [[nodiscard]] bool saveRecordStatus(PVPRecord* record, int status);

  // The reward tier that holds the place (the last of them), or null.
  [[nodiscard]] PVPRewardInfo* getPVPRewardInfoByRank(int place);

  // Every leaderboard row loses its skin (0). The ladder's due work is left pending: it never
  // reads or writes a skin.
  [[nodiscard]] bool resetSkin();

  // The icon of a skin's art (its `UserSkinInfo`'s image); empty when it has none.
  static std::string skinIcon(int skinId);

 private:
  PVPDao() = default;
  // Whether the day's seeding is due: a new day of the ladder began, or no opponent is rated.
  [[nodiscard]] static bool seedingIsDue();
  // Hands the seeding, drawn now, to LadderDueWork.
  static void queueSeeding();
  // Every row above the player, with the places from 1.
  ModelArray rowsAbove(int playerRating);
  // The rows at up to five distinct places drawn between the low bound and p - 1.
  ModelArray rowsAtDrawnPlaces(int place, int playerRating);
  // Gives the rows without a skin one, written in one step.
  [[nodiscard]] bool giveSkins(const ModelArray& rows);

  ModelArray challengeList_;
};
