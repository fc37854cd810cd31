// The rules over the player's weapons (the save table "PlayerWeapons", one row per weapon of
// the game, owned or not). For now only what the weapon records themselves need: a weapon's
// row by id and the power coefficient of a level; the lists, unlocking, levelling, granting
// and try-outs come with the weapon rules.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"

class PlayerWeapons;

class WeaponsDao : public BaseDao {
 public:
  // Levels above this one read the coefficient of level 0.
  static constexpr int kLastCoefficientLevel = 4;

  static WeaponsDao* getInstance();

  // The weapon's row, through the record cache; a record with id -1 when the weapon has no
  // row, null when the save cannot be read (logged).
  PlayerWeapons* findPlayerWeaponsById(int id);
  // `DictionaryDao::getModulus` of the weapon power at the level (level 0 above 4).
  float getWeaponsCoefficient(int level);

 private:
  WeaponsDao() = default;
};
