/*
 * Looks up the reward rows whose day number equals the given one; rows of earlier days are not
 * included in the answer.
 */
#include "Dao/DayRewaedDao.h"

#include "Model/Config/AccumulativeDayRewaedInfo.h"
#include "Service/DataBase/DataBaseService.h"

DayRewaedDao* DayRewaedDao::getInstance() {
  static DayRewaedDao* instance = new DayRewaedDao();
  return instance;
}

ModelArray DayRewaedDao::getDayRewaedDao(int day) {
  return DataBaseService::getInstance()->findByPropetry(AccumulativeDayRewaedInfo::CLAZZ,
                                                        AccumulativeDayRewaedInfo::kDayNum, day);
}
