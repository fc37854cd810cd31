/*
 * Turns a gift bag's configuration into credited goods, weapons and wingmen and answers what was
 * granted. grant() unpacks an offer for grantBag(), which credits the bag's slots first and the
 * extra object after them, and stops with nullopt at the first credit that fails. grantBag() opens
 * no transaction of its own, so undoing a partial grant is up to its caller. buyWithDiamonds()
 * runs the same path inside a SaveTransaction, after the charge, and puts the balances back when
 * any step fails.
 */
#include "Service/Game/GiftPackGrant.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/PlayerOlDao.h"
#include "Dao/WeaponsDao.h"
#include "Model/Config/GiftBagInfo.h"
#include "Model/Config/GiftBagItemsInfo.h"
#include "Model/Config/TriggerGiftBagInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/Finders/GiftBagInfoFinder.h"
#include "Service/DataBase/Finders/GiftBagItemsInfoFinder.h"
#include "Service/DataBase/Finders/PlayerWeaponsFinder.h"
#include "Service/DataBase/Finders/WingmanInfoFinder.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr int kDiamondGoods = 2;
constexpr int kGiftBagDiamondSource = 4;
constexpr int kBagSlots = 3;

// Grants one goods; false (logged) when nothing was credited.
[[nodiscard]] bool credit(int goodsId, int count, std::map<int, int>* counted) {
  const std::map<int, int> credited = GoodsDao::getInstance()->addGoods(goodsId, count, false);
  if (credited.empty()) {
    LOG_WARNING("the gift goods %d x %d were not granted", goodsId, count);
    return false;
  }
  // Sums by goods id: two slots holding 5 and 3 of one goods are reported as 8. The map is null
  // for a weapon or wingman, which Granted reports through its extra fields instead.
  if (counted)
    (*counted)[goodsId] += count;
  return true;
}

[[nodiscard]] bool grantItems(const GiftBagInfo& bag, std::map<int, int>& goods) {
  for (int slot = 0; slot < kBagSlots; ++slot) {
    const int itemId = bag.getItemByIndex(slot);
    // Item id 0 is an empty slot; it and an id without a record are skipped, and neither fails the
    // bag.
    GiftBagItemsInfo* item = itemId != 0 ? GiftBagItemsInfoFinder::byId(itemId).record() : nullptr;
    if (!item)
      continue;
    if (!credit(item->getItemId(), item->getNumber(), &goods))
      return false;
    if (item->getItemId() == kDiamondGoods)
      JniService::onEventDiamondByOther(kGiftBagDiamondSource, item->getNumber());
  }
  return true;
}

// The id is tested as a weapon first and as a wingman second; anything else counts as plain goods.
// The equip choice is graded: kAll equips either, kNothing equips neither, and any other value
// equips a wingman but not a weapon.
[[nodiscard]] bool grantExtra(int extraId, GiftPackGrant::Equip equip,
                              GiftPackGrant::Granted& granted) {
  PlayerWeapons* weapon = PlayerWeaponsFinder::byId(extraId).record();
  const bool isWingman = WingmanInfoFinder::byId(extraId).found();
  granted.extraId = extraId;
  if (!credit(extraId, 1, weapon || isWingman ? nullptr : &granted.goods))
    return false;
  if (weapon) {
    granted.extra = GiftPackGrant::Extra::kWeapon;
    granted.weaponType = weapon->getWType();
    if (equip == GiftPackGrant::Equip::kAll)
      WeaponsDao::getInstance()->autoEquip(weapon);
  } else if (isWingman) {
    granted.extra = GiftPackGrant::Extra::kWingman;
    if (equip != GiftPackGrant::Equip::kNothing)
      PlayerService::getInstance()->setEquipmentWingmanid(extraId);
  } else {
    granted.extra = GiftPackGrant::Extra::kGoods;
  }
  return true;
}

// The save values a diamond purchase writes outside the records, put back after a rollback.
class KeptBalances {
 public:
  // Reads the values on construction, so the object must exist before the first charge.
  KeptBalances() {
    for (const char* key : kKeys)
      kept_.push_back(DictionaryDao::getInstance()->findStringValue(key));
  }
  // Writes back only the values that changed, then has PlayerService load again so that its
  // balances in memory match the save.
  void restore() const {
    DictionaryDao* dictionary = DictionaryDao::getInstance();
    for (std::size_t i = 0; i < kept_.size(); ++i) {
      if (dictionary->findStringValue(kKeys[i]) != kept_[i] &&
          !dictionary->setValue(kept_[i], kKeys[i], true))
        LOG_ERROR("the balance %s could not be put back", kKeys[i]);
    }
    PlayerService::getInstance()->init();
  }

 private:
  static constexpr const char* kKeys[] = {"money", "medal", "cost_diamond"};
  // In the order of kKeys: kept_[1] belongs to "medal".
  std::vector<std::string> kept_;
};

}  // namespace

std::optional<GiftPackGrant::Granted> GiftPackGrant::grant(const TriggerGiftBagInfo& offer,
                                                           int packType, Equip equip) {
  return grantBag(offer.getGiftId(), offer.getWeaponId(), packType, equip);
}

std::optional<GiftPackGrant::Granted> GiftPackGrant::grantBag(int bagId, int objectId, int packType,
                                                              Equip equip) {
  GiftBagInfo* bag = GiftBagInfoFinder::byId(bagId).record();
  if (!bag) {
    LOG_WARNING("there is no gift bag %d: nothing is granted", bagId);
    return std::nullopt;
  }
  Granted granted;
  if (!grantItems(*bag, granted.goods))
    return std::nullopt;
  // An object id of 0 means the bag has no extra; granted.extra then keeps its default.
  if (objectId != 0 && !grantExtra(objectId, equip, granted))
    return std::nullopt;
  // Reached only after every credit succeeded, so a failed grant does not mark the online rewards
  // as received.
  if (packType == kOnlineRewardsPack) {
    PlayerOlDao::getInstance()->receiveAllRewords();
    engine::NotificationCenter::getInstance()->postNotification("receive_all_rewords");
  }
  return granted;
}

std::optional<GiftPackGrant::Granted> GiftPackGrant::buyWithDiamonds(
    const TriggerGiftBagInfo& offer, int packType, int price, Equip equip) {
  const KeptBalances kept;
  SaveTransaction transaction;
  std::optional<Granted> granted;
  // A refused charge leaves granted empty, which skips both the grant and the commit and leads to
  // the restore below.
  if (PlayerService::getInstance()->addDiamond(-price, true))
    granted = grant(offer, packType, equip);
  if (granted && transaction.commit())
    return granted;
  LOG_WARNING("the gift offer %d is not bought for %d diamonds: nothing was taken or granted",
              offer.getId(), price);
  kept.restore();
  return std::nullopt;
}
