#include "Service/Game/UserSkinService.h"

#include "Dao/DictionaryDao.h"
#include "Dao/UserSkinDao.h"
#include "Model/Config/UserSkinInfo.h"
#include "Model/Data/UserSkin.h"
#include "Service/DataBase/DataBaseService.h"

UserSkinService* UserSkinService::getInstance() {
  static UserSkinService* instance = new UserSkinService();
  return instance;
}

UserSkin* UserSkinService::getUserSkinState(const int& skinId) {
  return UserSkinDao::getInstance()->findUserSkin(skinId);
}

int UserSkinService::getUsingSkinId() {
  const int worn = DictionaryDao::getInstance()->findIntValue("usingUserSkinId");
  return worn == 0 ? kDefaultSkinId : worn;
}

int UserSkinService::getMaxHp() {
  const int skinId = getUsingSkinId();
  auto* info = dynamic_cast<UserSkinInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
      UserSkinInfo::CLAZZ, "id", skinId, nullptr, true));
  if (!info || info->getId() == -1)
    return 0;
  UserSkin* row = getUserSkinState(skinId);
  const int level = row && row->getID() != -1 ? static_cast<int>(row->getLevel()) : 0;
  return info->getHp() + level * info->getHpGrowth();
}
