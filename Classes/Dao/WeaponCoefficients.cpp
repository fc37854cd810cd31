/*
 * Answers the weapon factor interface by forwarding each call to the dictionary or the weapons
 * DAO.
 */
#include "Dao/WeaponCoefficients.h"

#include "Dao/DictionaryDao.h"
#include "Dao/WeaponsDao.h"

WeaponCoefficients* WeaponCoefficients::getInstance() {
  static WeaponCoefficients* instance = new WeaponCoefficients();
  return instance;
}

float WeaponCoefficients::powerModulus(int index) {
  return DictionaryDao::getInstance()->getModulus(DictionaryDao::kWeaponPower, index);
}

float WeaponCoefficients::damageModulus(int index) {
  return DictionaryDao::getInstance()->getModulus(DictionaryDao::kWeaponDamage, index);
}

// Reads the same dictionary key as powerModulus, but the DAO first turns a level above its last
// coefficient level into index 0.
float WeaponCoefficients::levelCoefficient(int level) {
  return WeaponsDao::getInstance()->getWeaponsCoefficient(level);
}

PlayerWeapons* WeaponCoefficients::storedRow(int weaponId) {
  return WeaponsDao::getInstance()->findPlayerWeaponsById(weaponId);
}
