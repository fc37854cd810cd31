// The character skins as the rest of the game sees them: a skin's saved row and the maximum
// health of the skin worn (the save key "usingUserSkinId", 0 meaning skin 1110).
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include "engine/base/Ref.h"

class UserSkin;

class UserSkinService : public engine::Ref {
 public:
  static constexpr int kDefaultSkinId = 1110;

  static UserSkinService* getInstance();

  // The `UserSkin` row of the skin (cached; a record with id -1 when missing).
  UserSkin* getUserSkinState(const int& skinId);
  // The skin worn: "usingUserSkinId", or 1110 when the key holds 0.
  int getUsingSkinId();
  // The worn skin's maximum health: its `UserSkinInfo` hp + level x hpGrowth (0 without a
  // configuration row).
  int getMaxHp();

 private:
  UserSkinService() = default;
};
