// The rules over the player's character skins (the save table "UserSkin", one row per skin,
// found by its goods id "userSkinId"): the lookups of one skin's row and of every row.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class UserSkin;

class UserSkinDao : public BaseDao {
 public:
  static UserSkinDao* getInstance();

  // The row of the skin (cached); a record with id -1 when the skin has no row, null when the
  // save cannot be read.
  UserSkin* findUserSkin(int skinId);
  // Every row in ascending id, read without the cache; empty when the save cannot be read.
  ModelArray findAllUserSkin();

 private:
  UserSkinDao() = default;
};
