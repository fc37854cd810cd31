/*
 * Decides what the player can do with a weapon now by combining its row, its WeaponTerms, the
 * goods in stock and the player's currencies. Each test refuses on ownership or kind first and
 * asks for the price last. The level-up price shown to the player and the one tested come from the
 * same levelUpPrice, so both must change together.
 */
#include "Dao/WeaponRules.h"

#include <cstdlib>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/PlayCrossDao.h"
#include "Dao/PriceCheck.h"
#include "Dao/StrengthenDao.h"
#include "Dao/VipDao.h"
#include "Dao/WeaponTerms.h"
#include "Model/Config/StrengthenInfo.h"
#include "Model/Data/PlayerWeapons.h"

namespace {

constexpr int kKnifeType = 3;
constexpr int kMaxLevel = 5;
constexpr int kFirstDiamondLevel = 3;

int ownedCount(int goodsId) {
  return GoodsDao::getInstance()->getPlayerPropsNumById(goodsId);
}

}  // namespace

bool WeaponRules::isOwned(const PlayerWeapons& row) {
  return row.getStatus() != 0;
}

bool WeaponRules::isOfKind(const PlayerWeapons& row, Kind kind) {
  // Guns are the two types 1 and 2, so a row of any other type is neither gun nor knife.
  const int type = row.getWType();
  return kind == Kind::kKnife ? type == kKnifeType : type == 1 || type == 2;
}

bool WeaponRules::canPay(int price, bool diamonds) {
  return diamonds ? PriceCheck::diamondsCover(price, false) : PriceCheck::goldCovers(price, false);
}

bool WeaponRules::canPayPrice(const WeaponTerms& terms) {
  return canPay(terms.price, terms.currencyType != 0);
}

bool WeaponRules::canBuy(const PlayerWeapons& row, Kind kind) {
  if (isOwned(row))
    return false;
  const WeaponTerms terms = WeaponTerms::of(row, kind == Kind::kKnife);
  const int condition = terms.openCondition;
  if (condition >= 1 && condition <= 99) {
    // At the furthest chapter itself the weapon still needs the early unlock: with condition 4 and
    // furthest chapter 4 the diamond openPrice is tested, and with furthest chapter 5 the normal
    // price.
    if (condition >= PlayCrossDao::getInstance()->findMaxBcrossID())
      return canPay(terms.openPrice, true);
    return canPayPrice(terms);
  }
  if ((condition >= 100 && condition <= 999) || condition == -1 || condition == -2)
    return false;
  // The last three digits are the VIP level, so 1003 needs VIP 3. A condition of 0 skips this test
  // and goes straight to the price.
  if (condition >= 1000 && VipDao::getInstance()->findMyVipLevel() < condition % 1000)
    return false;
  return canPayPrice(terms);
}

bool WeaponRules::canExchange(const PlayerWeapons& row, Kind kind) {
  if (isOwned(row))
    return false;
  const WeaponTerms terms = WeaponTerms::of(row, kind == Kind::kKnife);
  return ownedCount(terms.pieceGoods()) >= terms.exchangeNeedPiece &&
         canPay(terms.exchangeNeedGold, false);
}

bool WeaponRules::canLevelUp(const PlayerWeapons& row, Kind kind) {
  const int level = row.getLevel();
  // The level bounds also guard the index into upNeedPiece, which has entries for levels 0 to 4
  // only.
  if (!isOwned(row) || level < 0 || level >= kMaxLevel || !isOfKind(row, kind))
    return false;
  const WeaponTerms terms = WeaponTerms::of(row, kind == Kind::kKnife);
  if (ownedCount(terms.pieceGoods()) < terms.upNeedPiece[level])
    return false;
  const Price price = levelUpPrice(terms, level);
  return canPay(price.amount, price.diamonds);
}

bool WeaponRules::canStrengthen(const PlayerWeapons& row, Kind kind) {
  if (!isOwned(row) || !isOfKind(row, kind))
    return false;
  // The step is looked up by the level being reached, so a weapon at strengthen level 2 is tested
  // against the costs of level 3.
  StrengthenInfo* next =
      StrengthenDao::getInstance()->getStrengthenInfo(row.getId(), row.getSSLevel() + 1);
  if (!next)
    return false;
  const WeaponTerms terms = WeaponTerms::of(row, kind == Kind::kKnife);
  // The stone count is compared by its absolute value, so a configured -5 asks for 5 stones. Gold
  // and diamonds must both be covered, not one or the other.
  return ownedCount(terms.stoneGoods()) >= std::abs(next->getSSNumber()) &&
         canPay(next->getSSMoney(), false) && canPay(next->getSSDiamond(), true);
}

WeaponRules::Price WeaponRules::levelUpPrice(const WeaponTerms& terms, int level) {
  Price price;
  price.diamonds = level >= kFirstDiamondLevel;
  const int base = price.diamonds ? terms.upDiamond : terms.upPrice;
  // The coefficient is added to the base, not multiplied: a base of 200 with a coefficient of 150
  // costs 350.
  price.amount = static_cast<int>(static_cast<float>(base) + priceCoefficient(level));
  return price;
}

float WeaponRules::priceCoefficient(int level) {
  int sum = 0;
  // The sum restarts at index 3 where the currency changes. Level 2 adds indices 0, 1 and 2, while
  // level 4 adds only 3 and 4; with moduli 1.5 and 2.0 there, that gives 150 + 200 = 350.
  for (int index = level >= kFirstDiamondLevel ? kFirstDiamondLevel : 0; index <= level; ++index) {
    const float hundredths =
        DictionaryDao::getInstance()->getModulus(DictionaryDao::kWeaponPrice, index) * 100.0f;
    sum = static_cast<int>(static_cast<float>(sum) + hundredths);
  }
  return static_cast<float>(sum);
}
