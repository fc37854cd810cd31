#include "Dao/UserSkinDao.h"

#include "Model/Data/UserSkin.h"
#include "Service/DataBase/DataBaseService.h"

UserSkinDao* UserSkinDao::getInstance() {
  static UserSkinDao* instance = new UserSkinDao();
  return instance;
}

UserSkin* UserSkinDao::findUserSkin(int skinId) {
  return dynamic_cast<UserSkin*>(DataBaseService::getInstance()->findUniqueByProperty(
      UserSkin::CLAZZ, "userSkinId", skinId, nullptr, true));
}

ModelArray UserSkinDao::findAllUserSkin() {
  return DataBaseService::getInstance()->findByPropetries(
      UserSkin::CLAZZ, "SELECT * FROM UserSkin ORDER BY id ASC", false);
}
