// The local PVP ladder against the simulated opponents of the leaderboard file: every "Rank"
// row has a PVP rating ("PVPValue"), and a row's place is one more than the number of rows rated
// higher. Singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"

class PVPDao : public BaseDao {
 public:
  static PVPDao* getInstance();

  // The player's place (row 1 of "Rank"): 1 + the number of rows rated higher.
  int getMyPVPRank();

 private:
  PVPDao() = default;
};
