/*
 * Finds the gift bag to offer by reading the pay type's first bag and, for the chain types,
 * walking its links past what the player already has. `offer` picks a holding check and passes it
 * to `firstNotOwned` as a function pointer, so one walk serves weapons, wingmen and skins. Bag
 * rows are read through `findBag`, and the bag returned is the finder's own record, not a copy
 * made here.
 */
#include "Dao/GiftBagChain.h"

#include <set>

#include "Dao/PayInfoDao.h"
#include "Dao/UserSkinDao.h"
#include "Dao/WeaponRules.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/UserSkin.h"
#include "Service/DataBase/Finders/PayInfoFinder.h"
#include "Service/DataBase/Finders/TriggerGiftBagInfoFinder.h"
#include "engine/base/Log.h"

namespace {

int familyOf(int id) {
  return id / 10;
}

}  // namespace

TriggerGiftBagInfo* GiftBagChain::offer(int payType) {
  PayInfo* pack = PayInfoFinder::byPayType(payType).record();
  if (!pack)
    return nullptr;
  TriggerGiftBagInfo* first = findBag(pack->getGiftId());
  if (!first)
    return nullptr;
  switch (payType) {
    // A single weapon never looks at "check_next": once it is owned, nothing is offered.
    case PayInfoDao::kSingleWeapon:
      return weaponHolding(first->getWeaponId()) == Holding::kOwned ? nullptr : first;
    case PayInfoDao::kWeaponChain:
      return firstNotOwned(first, &GiftBagChain::weaponHolding);
    case PayInfoDao::kWingmanChain:
      return firstNotOwned(first, &GiftBagChain::wingmanHolding);
    case PayInfoDao::kSkinChain:
      return firstNotOwned(first, &GiftBagChain::skinHolding);
    default:
      return nullptr;
  }
}

// A weapon without a row counts as not owned and is still offered, unlike a skin without one.
GiftBagChain::Holding GiftBagChain::weaponHolding(int weaponId) {
  PlayerWeapons* row = WeaponsDao::getInstance()->findPlayerWeaponsById(weaponId);
  return row && WeaponRules::isOwned(*row) ? Holding::kOwned : Holding::kNotOwned;
}

GiftBagChain::Holding GiftBagChain::wingmanHolding(int wingmanId) {
  return WingmanDao::getInstance()->isOwnThisKindOfWingman(wingmanId) ? Holding::kOwned
                                                                      : Holding::kNotOwned;
}

GiftBagChain::Holding GiftBagChain::skinHolding(int skinId) {
  for (ModelBase* record : UserSkinDao::getInstance()->findAllUserSkin()) {
    auto* skin = static_cast<UserSkin*>(record);
    // The first row of the family decides, for example 1120 and 1125 are both family 112; later
    // rows of it are not read.
    if (familyOf(skin->getUserSkinId()) == familyOf(skinId))
      return skin->getState() == 0 ? Holding::kNotOwned : Holding::kOwned;
  }
  return Holding::kNoRow;
}

TriggerGiftBagInfo* GiftBagChain::firstNotOwned(TriggerGiftBagInfo* bag, Holding (*holding)(int)) {
  std::set<int> visited;
  while (bag) {
    visited.insert(bag->getId());
    const Holding held = holding(bag->getWeaponId());
    if (held == Holding::kNotOwned)
      return bag;
    if (held == Holding::kNoRow || bag->getCheckNext() == 0)
      return nullptr;
    // The current bag is already in the set, so a bag that names itself is caught too. With 5 -> 6
    // -> 5 the walk stops at 6.
    if (visited.count(bag->getCheckNext()) != 0) {
      LOG_WARNING("the gift bag %d leads back to the bag %d: the chain stops there", bag->getId(),
                  bag->getCheckNext());
      return nullptr;
    }
    bag = findBag(bag->getCheckNext());
  }
  return nullptr;
}

TriggerGiftBagInfo* GiftBagChain::findBag(int id) {
  return TriggerGiftBagInfoFinder::byId(id).record();
}
