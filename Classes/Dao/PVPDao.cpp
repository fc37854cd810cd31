#include "Dao/PVPDao.h"

#include <cstdint>

#include "Dao/RankDao.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/Log.h"

PVPDao* PVPDao::getInstance() {
  static PVPDao* instance = new PVPDao();
  return instance;
}

int PVPDao::getMyPVPRank() {
  Rank* mine = RankDao::getInstance()->findMyRankInfo();
  const bool found = mine && mine->getId() != -1;
  if (!found)
    LOG_WARNING("the player has no leaderboard row: the PVP place counts a rating of 0");
  const int rating = found ? mine->getPVPValue() : 0;
  return 1 +
         DataBaseService::getInstance()->findByAggregate(
             "SELECT count(*) FROM Rank WHERE pvpvalue > ?", {std::int64_t{rating}}, false, true);
}
