// The rewards by number of signed-in days (configuration table "AccumulativeDayRewaedInfo").
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class DayRewaedDao : public BaseDao {
 public:
  [[nodiscard]] static DayRewaedDao* getInstance();

  // The rows whose "day_num" is the number of days.
  ModelArray getDayRewaedDao(int day);

 private:
  DayRewaedDao() = default;
};
