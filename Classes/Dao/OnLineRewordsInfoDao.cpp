/*
 * Reads the reward steps through the database service, one row by id or the whole table in id
 * order; the step count is the size of that list, so it rests on the same full query.
 */
#include "Dao/OnLineRewordsInfoDao.h"

#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/OnLineRewordsInfoFinder.h"

OnLineRewordsInfoDao* OnLineRewordsInfoDao::getInstance() {
  static OnLineRewordsInfoDao* instance = new OnLineRewordsInfoDao();
  return instance;
}

OnLineRewordsInfo* OnLineRewordsInfoDao::getDataById(int id) {
  return OnLineRewordsInfoFinder::byId(id).record();
}

int OnLineRewordsInfoDao::getMaxReword() {
  return static_cast<int>(findAll().size());
}

ModelArray OnLineRewordsInfoDao::findAll() {
  return DataBaseService::getInstance()->findByPropetries(
      OnLineRewordsInfo::CLAZZ, "SELECT * FROM OnLineRewordsInfo ORDER BY id ASC", true);
}
