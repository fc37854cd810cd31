/*
 * Decides from a configuration record, the owned row and the player's currencies whether a wingman
 * button may be offered. The cheap state tests come first, the currency checks last.
 */
#include "Dao/WingmanRules.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/PriceCheck.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/Wingman.h"
#include "engine/base/NumberText.h"

// The current level counts: with modulus 300 and base price 500, level 0 costs 500 and level 2
// costs 1100. The product is taken in 64 bits, then clamped to int.
int WingmanRules::levelUpPrice(const WingmanInfo& info, int level) {
  const int modulus = DictionaryDao::getInstance()->findInfoIntValue(
      "wingmanPriceModulus" + std::to_string(info.getQualityType()));
  return engine::clampToInt(static_cast<long long>(modulus) * level + info.getUpPrice());
}

bool WingmanRules::canBuy(const WingmanInfo& info) {
  const int price = info.getPrice();
  return price > 0 && PriceCheck::diamondsCover(price, false);
}

bool WingmanRules::canLevelUp(const WingmanInfo& info, const Wingman* owned) {
  if (!owned || owned->getLevel() >= kMaxLevel)
    return false;
  return PriceCheck::goldCovers(levelUpPrice(info, owned->getLevel()), false);
}

// Debris equal to the required number is enough.
bool WingmanRules::canQualityUp(const WingmanInfo& info, const Wingman* owned) {
  if (!owned || owned->getLevel() != kMaxLevel || info.getQualityType() >= kMaxQuality)
    return false;
  if (GoodsDao::getInstance()->getPlayerPropsNumById(GoodsDao::kWingmanDebris) <
      info.getDebrisNumber())
    return false;
  return PriceCheck::diamondsCover(info.getUplevePrice(), false);
}
