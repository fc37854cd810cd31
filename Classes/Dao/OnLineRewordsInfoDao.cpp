#include "Dao/OnLineRewordsInfoDao.h"

#include "Model/Config/OnLineRewordsInfo.h"
#include "Service/DataBase/DataBaseService.h"

OnLineRewordsInfoDao* OnLineRewordsInfoDao::getInstance() {
  static OnLineRewordsInfoDao* instance = new OnLineRewordsInfoDao();
  return instance;
}

OnLineRewordsInfo* OnLineRewordsInfoDao::getDataById(int id) {
  auto* row = static_cast<OnLineRewordsInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
      OnLineRewordsInfo::CLAZZ, "id", id, nullptr, true));
  return row && row->getId() != -1 ? row : nullptr;
}

int OnLineRewordsInfoDao::getMaxReword() {
  return static_cast<int>(findAll().size());
}

ModelArray OnLineRewordsInfoDao::findAll() {
  return DataBaseService::getInstance()->findByPropetries(
      OnLineRewordsInfo::CLAZZ, "SELECT * FROM OnLineRewordsInfo ORDER BY id ASC", true);
}
