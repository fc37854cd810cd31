#include "Dao/WeaponsDao.h"

#include "Dao/DictionaryDao.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/Log.h"

WeaponsDao* WeaponsDao::getInstance() {
  static WeaponsDao* instance = new WeaponsDao();
  return instance;
}

PlayerWeapons* WeaponsDao::findPlayerWeaponsById(int id) {
  ModelBase* found = DataBaseService::getInstance()->findUniqueByProperty(PlayerWeapons::CLAZZ,
                                                                          "id", id, nullptr, true);
  auto* weapon = dynamic_cast<PlayerWeapons*>(found);
  if (!weapon)
    LOG_NOTE("the weapon row %d cannot be read", id);
  return weapon;
}

float WeaponsDao::getWeaponsCoefficient(int level) {
  const int index = level > kLastCoefficientLevel ? 0 : level;
  return DictionaryDao::getInstance()->getModulus(DictionaryDao::kWeaponPower, index);
}
