// The steps of the online-time rewards of a day (configuration table "OnLineRewordsInfo"): a
// step's id, the seconds it needs and its reward. The number of rows is the number of steps.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class OnLineRewordsInfo;

class OnLineRewordsInfoDao : public BaseDao {
 public:
  [[nodiscard]] static OnLineRewordsInfoDao* getInstance();

  // The step's row (cached), or null when there is none.
  [[nodiscard]] OnLineRewordsInfo* getDataById(int id);
  // The number of steps; 0 when there are none.
  int getMaxReword();
  // Every step in id order (empty when there are none).
  ModelArray findAll();

 private:
  OnLineRewordsInfoDao() = default;
};
