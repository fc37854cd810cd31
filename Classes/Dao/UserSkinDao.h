// The rules over the player's character skins (the save table "UserSkin", one row per skin,
// found by its goods id "userSkinId"): reading one skin's row or all of them, and saving one.
//
// The rows answered are the record cache's, so a change made to one is seen by every later
// read. Singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class UserSkin;

class UserSkinDao : public BaseDao {
 public:
  [[nodiscard]] static UserSkinDao* getInstance();

  // The row of the skin (cached); a record with id -1 when the skin has no row, null when the
  // save cannot be read.
  [[nodiscard]] UserSkin* findUserSkin(int skinId);
  // Every row, in table order (cached).
  ModelArray findAllUserSkin();
  // Writes the row at once (inserted when its id has no row); false, logged, when it was not
  // written.
  [[nodiscard]] bool saveUserSkin(UserSkin* skin);

 private:
  UserSkinDao() = default;
};
