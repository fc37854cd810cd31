/*
 * Reads a weapon row or a wingman's configuration into one plain value and derives its lock, from
 * the opening condition for a weapon and from the price for a wingman. `isForSale` and `charge`
 * both depend on that lock state, so it is worked out before an offer is returned. The two
 * functions at the end need no offer: one formats a price, the other fills the pieces bar.
 */
#include "Service/Game/WeaponOffer.h"

#include <cstdio>

#include "Dao/PlayCrossDao.h"
#include "Dao/WeaponTerms.h"
#include "Dao/WingmanDao.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/Wingman.h"
#include "Service/Language/LanguageService.h"

namespace {

constexpr int kPistolType = 1;
constexpr int kRifleType = 2;
constexpr int kKnifeType = 3;
constexpr int kLastChapterCondition = 99;
constexpr int kLastSignInCondition = 999;
constexpr int kVipModulus = 1000;
constexpr int kSignInModulus = 100;
constexpr int kEventReward = -1;
constexpr int kOtherReward = -2;
constexpr int kWingmanSignInBelow = -100;
constexpr int kTenThousand = 10000;
constexpr int kWrittenOutBelow = 100000;

std::string translated(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

}  // namespace

WeaponOffer WeaponOffer::ofWeapon(const PlayerWeapons& row) {
  WeaponOffer offer;
  offer.id = row.getId();
  offer.owned = row.getStatus() != 0;
  offer.level = row.getLevel();
  offer.ssLevel = row.getSSLevel();
  const int type = row.getWType();
  offer.gun = type == kPistolType || type == kRifleType;
  // At most one of `gun` and `knife` is set. With neither, the fields from the configuration keep
  // their defaults, and opening condition 0 yields an open lock.
  const GunInfo* gun = offer.gun ? row.getGunInfo() : nullptr;
  const WeaponInfo* knife = type == kKnifeType ? row.getWeaponInfo() : nullptr;
  if (gun || knife) {
    const WeaponTerms terms = gun ? WeaponTerms::of(*gun) : WeaponTerms::of(*knife);
    offer.mark = terms.mark;
    offer.name = translated(gun ? gun->getName() : knife->getName());
    offer.price = terms.price;
    offer.currencyType = terms.currencyType;
    offer.openPrice = terms.openPrice;
    offer.openCondition = terms.openCondition;
    offer.exchangePieces = terms.exchangeNeedPiece;
    offer.exchangeGold = terms.exchangeNeedGold;
    const int levelPieces =
        gun ? gun->getUpNeedPieceByIndex(offer.level) : knife->getUpNeedPieceByIndex(offer.level);
    offer.piecesNeeded = offer.owned ? levelPieces : terms.exchangeNeedPiece;
  }
  // Reads `openCondition` back from the offer, so this has to follow the block that fills it.
  offer.lockState = lockOfWeapon(offer.openCondition, offer.owned,
                                 PlayCrossDao::getInstance()->findMaxBcrossID(), &offer.lockNumber);
  return offer;
}

WeaponOffer WeaponOffer::ofWingman(const WingmanInfo& info) {
  WeaponOffer offer;
  offer.id = info.getId();
  offer.wingman = true;
  offer.mark = info.getQualityType();
  offer.name = translated(info.getName());
  offer.price = info.getPrice();
  const Wingman* owned = WingmanDao::getInstance()->findEquieWingman(info.getId());
  offer.owned = owned != nullptr;
  offer.level = owned ? owned->getLevel() : 0;
  offer.lockState = lockOfWingman(offer.price, offer.owned, &offer.lockNumber);
  return offer;
}

// The order of the tests matters: VIP comes before ownership, so an owned weapon with condition
// 1003 still gives kVip and number 3. `number` is written on every path and holds the raw
// condition unless the VIP or sign-in case replaces it.
int WeaponOffer::lockOfWeapon(int openCondition, bool owned, int furthestChapter, int* number) {
  *number = openCondition;
  if (openCondition > kLastSignInCondition) {
    *number = openCondition % kVipModulus;
    return kVip;
  }
  if (owned || openCondition == 0)
    return kOpen;
  // The furthest chapter must be greater than the condition: at furthest chapter 5, condition 5 is
  // locked and condition 4 is open.
  if (openCondition > 0 && openCondition <= kLastChapterCondition)
    return openCondition >= furthestChapter ? kChapter : kOpen;
  // Values above 999 have already returned, so this covers 100 to 999; 207 gives number 7.
  if (openCondition > kLastChapterCondition) {
    *number = openCondition % kSignInModulus;
    return kSignIn;
  }
  if (openCondition == kEventReward)
    return kEvent;
  return openCondition == kOtherReward ? kOther : kOpen;
}

int WeaponOffer::lockOfWingman(int price, bool owned, int* number) {
  *number = 0;
  if (owned)
    return kOpen;
  // A price of -107 gives number 7. Exactly -100 falls through to kOpen, yet `isForSale` still
  // refuses it because its charge is negative.
  if (price < kWingmanSignInBelow) {
    *number = (-price) % kSignInModulus;
    return kSignIn;
  }
  if (price == kEventReward)
    return kEvent;
  return price == kOtherReward ? kOther : kOpen;
}

// Chapter and VIP locks pass here: the first changes the charge to `openPrice`, the second is
// tested separately by `WeaponShop::buyWeapon`.
bool WeaponOffer::isForSale() const {
  if (owned || lockState == kSignIn || lockState == kEvent || lockState == kOther)
    return false;
  return charge() >= 0;
}

// "%g" keeps six significant digits and drops trailing zeros: 123456 becomes "12.3456W" and
// 1234567 becomes "123.457W".
std::string weaponPriceAmount(int price) {
  char text[32];
  if (price < kWrittenOutBelow)
    std::snprintf(text, sizeof text, "%d", price);
  else
    std::snprintf(text, sizeof text, "%gW", static_cast<float>(price) / kTenThousand);
  return text;
}

// The result is not capped: 15 held of 10 needed gives 150. Testing `needed` first avoids a
// division by zero.
float weaponPieceShare(int held, int needed) {
  constexpr float kFull = 100.0f;
  if (needed <= 0)
    return kFull;
  return static_cast<float>(held) / static_cast<float>(needed) * kFull;
}
