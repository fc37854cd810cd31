/*
 * Works out what one level-up step costs from an item's config row and its current level. Knives
 * read their figures from the weapon row and other weapons from the gun row, so isKnife decides
 * the source for mark, price and pieces alike. Nothing is stored or charged here.
 */
#include "GameUI/Layer/Upgrade/UpgradePrices.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/WeaponsDao.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "engine/base/NumberText.h"

namespace upgrade_prices {

bool isKnife(const PlayerWeapons& weapon) {
  return weapon.getWType() == kKnifeType;
}

int markOf(const PlayerWeapons& weapon) {
  return isKnife(weapon) ? weapon.getWeaponInfo()->getMark() : weapon.getGunInfo()->getMark();
}

bool paysInDiamonds(const PlayerWeapons& weapon) {
  return weapon.getLevel() > kLastGoldLevel;
}

int weaponPrice(const PlayerWeapons& weapon) {
  int base = 0;
  if (isKnife(weapon)) {
    const WeaponInfo* knife = weapon.getWeaponInfo();
    base = paysInDiamonds(weapon) ? knife->getUpDiamond() : knife->getUpprice();
  } else {
    const GunInfo* gun = weapon.getGunInfo();
    base = paysInDiamonds(weapon) ? gun->getUpDiamond() : gun->getUpPrice();
  }
  // Base 300 with coefficient 0.5 gives 300.5, charged as 300.
  const float price = static_cast<float>(base) +
                      WeaponsDao::getInstance()->getWeaponsPriceCoefficient(weapon.getLevel());
  return engine::clampToInt(static_cast<double>(price));
}

// The index is the level the weapon has now, not the one it is going to.
int piecesNeeded(const PlayerWeapons& weapon) {
  const int level = weapon.getLevel();
  return isKnife(weapon) ? weapon.getWeaponInfo()->getUpNeedPieceByIndex(level)
                         : weapon.getGunInfo()->getUpNeedPieceByIndex(level);
}

int wingmanPrice(const WingmanInfo& wingman, int level) {
  const int modulus = DictionaryDao::getInstance()->findInfoIntValue(
      "wingmanPriceModulus" + std::to_string(wingman.getQualityType()));
  // With an up price of 100, level 3 and modulus 20, the step costs 160.
  return wingman.getUpPrice() + level * modulus;
}

}  // namespace upgrade_prices
