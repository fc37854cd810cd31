/*
 * Turns a redeem reply into a map of goods and grants that map. `check` picks one of two
 * collectors by the gift id, and both pass each entry through `addChecked`, which fills the map as
 * it goes. A refusal midway can leave earlier entries behind, so `check` clears the map before
 * returning. `grant` does no checking and relies on getting a map from `check`.
 */
#include "Service/Game/RedeemCodeReward.h"

#include <string>

#include "Dao/GoodsDao.h"
#include "Model/Net/CDKey.h"
#include "Service/DataBase/Finders/GiftBagInfoFinder.h"
#include "Service/DataBase/Finders/GiftBagItemsInfoFinder.h"
#include "Service/DataBase/Finders/GoodsInfoFinder.h"
#include "Service/DataBase/Finders/TriggerGiftBagInfoFinder.h"
#include "Service/Game/JniService.h"
#include "Service/Game/OutsideGrant.h"
#include "engine/base/Log.h"

namespace {

// Pack slots count from 0 to 6, unlike the slots of `CDKey`, which start at 1.
constexpr int kGiftBagSlots = 7;

// The result is false on every call, so a checker can log and fail in one return statement.
[[nodiscard]] bool refuse(const std::string& why) {
  LOG_WARNING("redeem code: the reward is refused: %s", why.c_str());
  return false;
}

// Adds one grant after checking it.
[[nodiscard]] bool addChecked(RedeemCodeReward::Goods& goods, int goodsId, int count) {
  if (!GoodsInfoFinder::byId(goodsId).found())
    return refuse("goods " + std::to_string(goodsId) + " is not in the catalogue");
  if (count <= 0)
    return refuse("goods " + std::to_string(goodsId) + " with count " + std::to_string(count));
  // A new id starts at 0, so two slots with 3 and 5 of the same goods give 8.
  goods[goodsId] += count;
  return true;
}

[[nodiscard]] bool collectGiftPack(int giftId, RedeemCodeReward::Goods& goods) {
  // The reply's gift id names an offer, and the offer's own gift id names the pack; a gap at
  // either step ends in the same refusal.
  TriggerGiftBagInfo* offer = TriggerGiftBagInfoFinder::byId(giftId).record();
  GiftBagInfo* bag = offer ? GiftBagInfoFinder::byId(offer->getGiftId()).record() : nullptr;
  if (!bag)
    return refuse("gift " + std::to_string(giftId) + " names no gift pack");
  for (int slot = 0; slot < kGiftBagSlots; ++slot) {
    const int itemId = bag->getItemByIndex(slot);
    // An empty slot is skipped, not taken as the end, so filled slots may follow it.
    if (itemId == 0)
      continue;
    GiftBagItemsInfo* item = GiftBagItemsInfoFinder::byId(itemId).record();
    if (!item)
      return refuse("gift pack item " + std::to_string(itemId) + " does not exist");
    if (!addChecked(goods, item->getItemId(), item->getNumber()))
      return false;
  }
  return true;
}

[[nodiscard]] bool collectItems(const CDKey& key, RedeemCodeReward::Goods& goods) {
  for (int slot = 1; slot <= CDKey::kSlots; ++slot) {
    const int goodsId = key.getItemIdByIndex(slot);
    // The count of an empty slot is never looked at, so it can't cause a refusal.
    if (goodsId != 0 && !addChecked(goods, goodsId, key.getItemCountByIndex(slot)))
      return false;
  }
  return true;
}

}  // namespace

RedeemCodeReward::Checked RedeemCodeReward::check(const ModelArray& records) {
  Checked checked;
  if (records.empty())
    return checked;
  checked.empty = false;
  // A first record of another type gives null; the result then has `empty` false, gift id 0 and no
  // goods.
  auto* key = dynamic_cast<CDKey*>(records.at(0));
  if (!key) {
    static_cast<void>(refuse("the reply holds no redeem record"));
    return checked;
  }
  checked.giftId = key->getGiftId();
  const bool sound = checked.giftId != 0 ? collectGiftPack(checked.giftId, checked.goods)
                                         : collectItems(*key, checked.goods);
  // Clearing matters when, say, slot 1 was added and slot 2 refused: without it slot 1 would be
  // granted alone. A record with only empty slots passes its collector and is refused here.
  if (!sound || checked.goods.empty()) {
    if (sound)
      static_cast<void>(refuse("it names no goods"));
    checked.goods.clear();
  }
  return checked;
}

bool RedeemCodeReward::grant(const Goods& goods) {
  return OutsideGrant::run("the redeem code's goods", [&goods] {
    // All goods are added inside the one step that `OutsideGrant::run` carries out, in ascending
    // id order.
    for (const auto& [goodsId, count] : goods)
      GoodsDao::getInstance()->addGoods(goodsId, count, false);
  });
}

void RedeemCodeReward::report(int giftId) {
  JniService::onEventOneByOne(kAnalyticsEvent, "cdkey_giftId", std::to_string(giftId), "", "");
}
