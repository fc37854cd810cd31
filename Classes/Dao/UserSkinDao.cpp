/*
 * Reads and saves the player's skin rows through the database service. A caller takes a row from
 * one of the find methods, changes it and hands it to saveUserSkin, which keeps no state and
 * reports failure by its answer.
 */
#include "Dao/UserSkinDao.h"

#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/UserSkinFinder.h"
#include "engine/base/Log.h"

UserSkinDao* UserSkinDao::getInstance() {
  static UserSkinDao* instance = new UserSkinDao();
  return instance;
}

UserSkin* UserSkinDao::findUserSkin(int skinId) {
  return UserSkinFinder::byUserSkinId(skinId).recordOrBlank();
}

ModelArray UserSkinDao::findAllUserSkin() {
  return DataBaseService::getInstance()->findAll(UserSkin::CLAZZ);
}

bool UserSkinDao::saveUserSkin(UserSkin* skin) {
  // Needed before the save, because the error message below reads the row's ids.
  if (!skin) {
    LOG_WARNING("no skin row to save");
    return false;
  }
  if (DataBaseService::getInstance()->saveOrUpdate(skin, true, true))
    return true;
  LOG_ERROR("skin %d (row %d) is not saved", skin->getUserSkinId(), skin->getID());
  return false;
}
