// The reads of the purchase log (the save table "PlayerPay", written by `PlayerDao::addPayLog`):
// every purchase and the sum of their counts.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class PlayerPayDao : public BaseDao {
 public:
  [[nodiscard]] static PlayerPayDao* getInstance();

  // Every purchase of the log in ascending id.
  ModelArray findAll();
  // The sum of "payCount" over the log (clamped to int); 0 for an empty log.
  int getSumPay();

 private:
  PlayerPayDao() = default;
};
