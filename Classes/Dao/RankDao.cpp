#include "Dao/RankDao.h"

#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"

RankDao* RankDao::getInstance() {
  static RankDao* instance = new RankDao();
  return instance;
}

Rank* RankDao::findMyRankInfo() {
  return dynamic_cast<Rank*>(DataBaseService::getInstance()->findUniqueByProperty(
      Rank::CLAZZ, "id", kPlayerRowId, nullptr, false));
}
