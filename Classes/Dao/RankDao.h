// The rules over the leaderboard file's table "Rank": the player's own row, which the player
// service raises to the player's power.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"

class Rank;

class RankDao : public BaseDao {
 public:
  static constexpr int kPlayerRowId = 1;

  static RankDao* getInstance();

  // The player's row (id 1); a record with id -1 when it is missing, null when the file cannot
  // be read.
  Rank* findMyRankInfo();

 private:
  RankDao() = default;
};
