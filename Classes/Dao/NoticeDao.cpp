/*
 * Decides what can be taken from the activity pages and carries out the claims against counters in
 * the save dictionary. The item-based red dots run through isOpen to limitsOpen, and reward()
 * picks a handler by notice type that tests limitsOpen again before it writes. Exchanges,
 * discounts and VIP gifts then go through purchase(), where count, price and goods stand or fall
 * together; gifts without a price raise their counter first and grant afterwards.
 * updateActivityNum clears the daily counters and the stored offers, so the next look at the
 * discounts draws new ones.
 */
#include "Dao/NoticeDao.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Dao/AnalyticsReporter.h"
#include "Dao/DiamondWallet.h"
#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/GoodsPresenter.h"
#include "Dao/MessagePresenter.h"
#include "Dao/MonthCardClaim.h"
#include "Dao/PayInfoDao.h"
#include "Dao/PriceCheck.h"
#include "Dao/RandomRows.h"
#include "Dao/VipDao.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/NoticeInfoFinder.h"
#include "Service/DataBase/Finders/NoticeItemInfoFinder.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Language/LanguageService.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"

namespace {

using Goods = std::map<int, int>;

// The save-dictionary counters, each followed by the item's "type".
constexpr const char* kSevenDayTaken = "sevenDayItem_";
constexpr const char* kExchanges = "exchange_";
constexpr const char* kDiscountBought = "discount_";
constexpr const char* kVipGiftsBought = "vip_gift_";
constexpr const char* kMoneyGiftsTaken = "rmb_gift_";
constexpr const char* kDiamondGiftsTaken = "diamond_gift_";
constexpr const char* kDailyRechargeTaken = "day_num_";

// VIP gift counters outside levels 3 to 8 are not touched by the daily reset, so their counts
// carry over from day to day.
constexpr int kFirstResetVipLevel = 3;
constexpr int kLastResetVipLevel = 8;
constexpr int kDailyRechargeResetType = 1;
constexpr int kMonthCardPayTypes[] = {PayInfoDao::kFirstMonthCard, PayInfoDao::kSecondMonthCard};

// Date stamp that allows one seven-day gift a day; which days are already taken is kept apart, in
// the "sevenDayItem_" counters.
constexpr const char* kSevenDayStamp = "isSevenDayReward";
constexpr int kSevenDayEvent = 330000;
constexpr int kDiscountEvent = 340000;
constexpr int kExchangeEvent = 350000;
constexpr int kVipGiftEvent = 360000;
constexpr int kMoneyGiftEvent = 370000;
constexpr int kFirstRechargeEvent = 371000;
constexpr int kDiamondGiftEvent = 380000;
constexpr int kDiscountCostReason = 730000;
// The gift's type is added to this base when the cost is reported, so a gift of type 5 is booked
// under 740005.
constexpr int kVipGiftCostReason = 740000;

[[nodiscard]] DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

std::string keyOf(const char* counter, int type) {
  return counter + std::to_string(type);
}

int countOf(const char* counter, int type) {
  return dictionary()->findIntValue(keyOf(counter, type));
}

// Writes the counter at once; false when it is not saved (logged).
[[nodiscard]] bool setCount(const char* counter, int type, int value) {
  if (dictionary()->setValue(value, keyOf(counter, type), true))
    return true;
  LOG_ERROR("activity counter %s is not saved; nothing is granted", keyOf(counter, type).c_str());
  return false;
}

// Puts a counter back after a claim whose price could not be taken.
void restoreCount(const char* counter, int type, int value) {
  if (!dictionary()->setValue(value, keyOf(counter, type), true))
    LOG_ERROR("activity counter %s could not be put back to %d", keyOf(counter, type).c_str(),
              value);
}

// The price in diamonds or goods: the count needed, cut to an integer.
int priceOf(const NoticeItemInfo* item) {
  return engine::clampToInt(static_cast<double>(item->getNeedItemNum()));
}

// Claims pass `warn` as true; the red-dot and short-of-diamonds tests pass false because they run
// without messages.
[[nodiscard]] bool diamondsCover(const NoticeItemInfo* item, bool warn) {
  return PriceCheck::diamondsCover(priceOf(item), warn);
}

// Takes the price in the goods (diamonds, or the goods an exchange pays); false when it is not
// taken.
[[nodiscard]] bool pay(int goodsId, int price) {
  // A price of 0 or less counts as paid without touching the goods, so a negative price can't turn
  // into a credit. Otherwise the result of addGoods must name the goods: a price of 30 asks for
  // -30 and is paid only if that id comes back.
  return price <= 0 ||
         GoodsDao::getInstance()->addGoods(goodsId, -price, false).count(goodsId) != 0;
}

// An exchange is not listed although it has a price, because it pays in the goods named by
// getNeedItemId() and limitsOpen compares those itself.
[[nodiscard]] bool paysDiamonds(const NoticeItemInfo* item) {
  return item->getNoticeType() == NoticeDao::kDiscount ||
         item->getNoticeType() == NoticeDao::kVipGift;
}

// Something was paid and the first-recharge reward is not taken yet.
[[nodiscard]] bool firstRechargeOpen() {
  return dictionary()->findFloatValue("BuyCount") != 0.0f &&
         dictionary()->findIntValue("rmb_first") == 0;
}

void report(int event, const char* text, int type) {
  AnalyticsReporter::event(event, text, std::to_string(type), "", "");
}

// Grants the item's goods; false when nothing of them was credited.
[[nodiscard]] bool grantInto(Goods& granted, const NoticeItemInfo* item) {
  const std::map<int, int> credited =
      GoodsDao::getInstance()->addGoods(item->getItemId(), item->getItemNum(), false);
  // Counts are added up, not overwritten, because several items of one bundle may credit the same
  // goods: 3 and then 5 are shown as 8.
  for (const auto& [goodsId, count] : credited) granted[goodsId] += count;
  return !credited.empty();
}

// Shows the goods granted together; true when there were any.
bool showGranted(const Goods& granted) {
  Goods shown;
  for (const auto& [goodsId, count] : granted) {
    // Entries of 0 or less are left out, so the dialog lists gains only.
    if (count > 0)
      shown[goodsId] = count;
  }
  if (shown.empty())
    return false;
  if (GoodsPresenter* presenter = GoodsPresenter::registered())
    presenter->presentGoodsList(shown);
  // The result tells whether goods were granted, not whether a dialog appeared: it is true even
  // with no presenter registered.
  return true;
}

// The cast is unchecked, so the array must hold NoticeItemInfo records. Callers that pass size() -
// 1 must first know that the array is not empty.
[[nodiscard]] const NoticeItemInfo* item(const ModelArray& items, std::ptrdiff_t index) {
  return static_cast<const NoticeItemInfo*>(items.at(index));
}

// The ids of a text of decimal numbers separated by commas; parts that are not whole numbers
// above 0 are left out.
std::vector<int> idsOf(const std::string& text) {
  std::vector<int> ids;
  std::stringstream parts(text);
  std::string part;
  // Order and duplicates are kept, and empty text gives no ids. "12,,x,7" yields 12 and 7.
  while (std::getline(parts, part, ',')) {
    const std::optional<long long> id = engine::parseWholeInteger(part);
    // The upper bound is tested before the cast, since a larger number would not fit an int.
    if (id && *id > 0 && *id <= INT32_MAX)
      ids.push_back(static_cast<int>(*id));
  }
  return ids;
}

// What a purchase records and what it costs: the counter of the item's "type" set to `count`,
// and `price` of the goods `payGoods`.
struct Purchase {
  const char* counter;
  int type;
  // The new total, not an increment: an exchange already made twice passes 3 here.
  int count;
  int payGoods;
  int price;
};

// Records the purchase, takes its price and grants every item in one save transaction; false,
// with nothing recorded, taken or granted, when any of it is not saved or an item's goods are
// not credited.
[[nodiscard]] bool purchase(const Purchase& bought, const ModelArray& items, Goods& granted) {
  // Read before the transaction starts, because setCount replaces the value and the failure path
  // below needs the old one.
  const int countBefore = countOf(bought.counter, bought.type);
  {
    // The inner block ends the transaction before the clean-up starts. Were it still open there,
    // the write of restoreCount would belong to the transaction being rolled back.
    SaveTransaction transaction;
    if (!setCount(bought.counter, bought.type, bought.count))
      return false;
    // `done` stops the sequence at the first failure: if the second of three items is not
    // credited, the third is not tried and commit() is not reached.
    bool done = pay(bought.payGoods, bought.price);
    for (std::ptrdiff_t i = 0; done && i < items.size(); ++i)
      done = grantInto(granted, item(items, i));
    if (done && transaction.commit())
      return true;
  }
  // The transaction is rolled back now; what memory holds follows the file.
  LOG_ERROR("the purchase of %s is not saved; nothing is taken or granted",
            keyOf(bought.counter, bought.type).c_str());
  // Items credited before the failure are already listed here; clearing the list keeps a caller
  // from showing goods that were rolled back.
  granted.clear();
  restoreCount(bought.counter, bought.type, countBefore);
  DiamondWallet* wallet = DiamondWallet::registered();
  // Only a diamond price can have changed the wallet through pay(), so an exchange paid in other
  // goods skips the reload.
  if (wallet && bought.payGoods == GoodsDao::kDiamond)
    wallet->reload();
  return false;
}

}  // namespace

NoticeDao* NoticeDao::getInstance() {
  static NoticeDao* instance = new NoticeDao();
  return instance;
}

ModelArray NoticeDao::getNotice() {
  return database()->findByPropetries(NoticeInfo::CLAZZ,
                                      "SELECT * FROM NoticeInfo ORDER BY isShowLimit DESC", false);
}

NoticeInfo* NoticeDao::getNoticeInfoByType(int type) {
  return NoticeInfoFinder::byNoticeType(type).recordOrBlank();
}

NoticeItemInfo* NoticeDao::getItemInfoById(int id) {
  return NoticeItemInfoFinder::byId(id).recordOrBlank();
}

ModelArray NoticeDao::getItemInfoByTypeAndIndex(int noticeType, int type) {
  return database()->findByPropetries(
      NoticeItemInfo::CLAZZ,
      "SELECT * FROM NoticeItemInfo WHERE noticeType = ? AND type = ? ORDER BY id ASC",
      {static_cast<int64_t>(noticeType), static_cast<int64_t>(type)}, false);
}

ModelArray NoticeDao::getItemListByNoticeType(int noticeType) {
  // Listing the discounts is not a pure read: the first call after the daily reset draws the
  // offers and writes them to the save dictionary.
  if (noticeType == kDiscount)
    return todaysDiscounts();
  return database()->findByPropetries(NoticeItemInfo::CLAZZ,
                                      "SELECT * FROM NoticeItemInfo WHERE noticeType = ?",
                                      {static_cast<int64_t>(noticeType)}, false);
}

std::vector<ModelArray> NoticeDao::getItemBundlesByNoticeType(int noticeType) {
  std::vector<ModelArray> bundles;
  std::map<int, size_t> bundleOfType;
  for (ModelBase* record : getItemListByNoticeType(noticeType)) {
    const int type = static_cast<NoticeItemInfo*>(record)->getType();
    // The map holds each type's position in `bundles`. The size taken here is the index the new
    // bundle will get, so the emplace_back must follow directly. Types 5, 3, 5 give bundle 0 with
    // two items and bundle 1 with one.
    auto [found, added] = bundleOfType.emplace(type, bundles.size());
    if (added)
      bundles.emplace_back();
    bundles[found->second].pushBack(record);
  }
  return bundles;
}

// Runs all resets in one transaction and goes on after a refused write, so one failing counter
// does not stop the others from being tried.
void NoticeDao::updateActivityNum() {
  SaveTransaction transaction;
  bool saved = true;
  const auto reset = [&saved](const char* counter, int type) {
    // setValue stands before `&& saved` on purpose: the other way round, one failure would
    // short-circuit every later reset.
    saved = dictionary()->setValue(0, keyOf(counter, type), true) && saved;
  };
  for (ModelBase* record : getItemListByNoticeType(kExchange))
    reset(kExchanges, static_cast<NoticeItemInfo*>(record)->getType());
  // Empty text is the signal for todaysDiscounts to draw again.
  saved = dictionary()->setValue(std::string(), "discount_id", true) && saved;
  for (int slot = 1; slot <= kDiscountSlots; ++slot) reset(kDiscountBought, slot);
  for (int level = kFirstResetVipLevel; level <= kLastResetVipLevel; ++level)
    reset(kVipGiftsBought, level);
  // Stored as text but read back as a float by limitsOpen, where 0 closes the daily recharge gift
  // until something is paid again.
  saved = dictionary()->setValue(std::string("0"), "today_cost_rmb", true) && saved;
  reset(kDailyRechargeTaken, kDailyRechargeResetType);
  // commit() is tested first so that it runs even when one of the writes was refused.
  if (!transaction.commit() || !saved)
    LOG_ERROR("the daily reset of the activities is not all saved");
}

bool NoticeDao::isMonthCardCanReward() {
  // A row claimed on an earlier day is claimable again, as the claim decides by date.
  return std::any_of(std::begin(kMonthCardPayTypes), std::end(kMonthCardPayTypes), [](int type) {
    return MonthCardClaim::faceOf(type) == MonthCardClaim::kClaimable;
  });
}

bool NoticeDao::isFirstRMBCanReward() {
  if (!hasNotice(kFirstRecharge))
    return false;
  return firstRechargeOpen();
}

bool NoticeDao::isSevenDayCanReward() {
  // Passing false only asks whether the stamp is still open today; rewardSevenDay passes true to
  // set it.
  if (!hasNotice(kSevenDay) || !TimeUtil::todayIsDo(kSevenDayStamp, false))
    return false;
  std::set<int> seenTypes;
  for (ModelBase* record : getItemListByNoticeType(kSevenDay)) {
    auto* day = static_cast<NoticeItemInfo*>(record);
    // A day may have several items. They share one counter, and for this kind isOpen looks at
    // nothing else, so testing the first item of each day is enough.
    if (seenTypes.insert(day->getType()).second && isOpen(day))
      return true;
  }
  return false;
}

bool NoticeDao::isExchangeCanReward() {
  return anyItemOpen(kExchange);
}

bool NoticeDao::isDisCountCanReward() {
  return anyItemOpen(kDiscount);
}

bool NoticeDao::isVipGiftCanReward() {
  return anyBundleOpen(kVipGift);
}

bool NoticeDao::isRMBGiftCanReward() {
  return anyBundleOpen(kMoneySpendGift);
}

bool NoticeDao::isDiamondGiftCanReward() {
  return anyBundleOpen(kDiamondSpendGift);
}

bool NoticeDao::isTodayRMBCanReward() {
  if (!hasNotice(kDailyRecharge))
    return false;
  const ModelArray items = getItemListByNoticeType(kDailyRecharge);
  // The last item speaks for the whole gift. The empty test must come first, or the index would be
  // -1.
  return !items.empty() && isOpen(item(items, items.size() - 1));
}

bool NoticeDao::reward(NoticeItemInfo* one) {
  if (!one)
    return false;
  switch (one->getNoticeType()) {
    case kExchange:
      return rewardExchange(one);
    case kDiscount:
      return rewardDiscount(one);
    case kFirstRecharge:
      return rewardFirstRecharge(one);
    default:
      return true;
  }
}

// The first item's notice type chooses the handler for the whole array, so callers must not mix
// items of different notices.
bool NoticeDao::reward(const ModelArray& items) {
  if (items.empty())
    return false;
  switch (item(items, 0)->getNoticeType()) {
    case kVipGift:
      return rewardVipGift(items);
    case kMoneySpendGift:
      return rewardSpendGift(items, kMoneyGiftsTaken, kMoneyGiftEvent, "cost_rmb_type");
    case kDiamondSpendGift:
      return rewardSpendGift(items, kDiamondGiftsTaken, kDiamondGiftEvent, "cost_diamond_type");
    case kSevenDay:
      return rewardSevenDay(items);
    case kDailyRecharge:
      return rewardEachItem(items, kDailyRechargeTaken);
    default:
      return false;
  }
}

bool NoticeDao::hasNotice(int type) {
  return NoticeInfoFinder::byNoticeType(type).found();
}

bool NoticeDao::anyItemOpen(int noticeType) {
  if (!hasNotice(noticeType))
    return false;
  const ModelArray items = getItemListByNoticeType(noticeType);
  return std::any_of(items.begin(), items.end(), [this](ModelBase* record) {
    return isOpen(static_cast<NoticeItemInfo*>(record));
  });
}

bool NoticeDao::anyBundleOpen(int noticeType) {
  if (!hasNotice(noticeType))
    return false;
  const std::vector<ModelArray> bundles = getItemBundlesByNoticeType(noticeType);
  return std::any_of(bundles.begin(), bundles.end(), [this](const ModelArray& bundle) {
    // The index is valid because getItemBundlesByNoticeType creates a bundle only when it has a
    // record to put in it.
    return isOpen(item(bundle, bundle.size() - 1));
  });
}

ModelArray NoticeDao::todaysDiscounts() {
  const std::string stored = dictionary()->findStringValue("discount_id");
  if (stored.empty())
    return drawDiscounts();
  ModelArray items;
  // The stored order is the slot order of the draw, so the page keeps the same arrangement all
  // day.
  for (int id : idsOf(stored)) {
    const Lookup<NoticeItemInfo> found = NoticeItemInfoFinder::byId(id);
    if (!found.found()) {
      LOG_WARNING("today's discount item %d has no row; it is left out", id);
      continue;
    }
    items.pushBack(found.record());
  }
  return items;
}

ModelArray NoticeDao::drawDiscounts() {
  ModelArray picks;
  std::string ids;
  for (int slot = 1; slot <= kDiscountSlots; ++slot) {
    // For discounts the item's "type" is the slot number, so each slot draws from its own
    // candidates.
    const ModelArray candidates = getItemInfoByTypeAndIndex(kDiscount, slot);
    auto* pick = static_cast<NoticeItemInfo*>(RandomRows::pickOne(candidates));
    // A slot with no pick is left out, so there can be fewer than four offers. If no slot gives
    // one, the stored text stays empty and the next call draws again.
    if (!pick)
      continue;
    picks.pushBack(pick);
    // The comma goes in front of every id but the first: "7", then "7,12". idsOf reads the same
    // form back.
    ids += (ids.empty() ? "" : ",") + std::to_string(pick->getId());
  }
  if (!dictionary()->setValue(ids, "discount_id", true))
    LOG_ERROR("today's discount items \"%s\" are not saved", ids.c_str());
  return picks;
}

// Compares ids, not pointers, as the page may hold another record object for the same row. After a
// daily reset this call itself may draw the new offers, and an item from yesterday's page then
// fails unless it was drawn again.
bool NoticeDao::isTodaysDiscount(const NoticeItemInfo* one) {
  const ModelArray today = todaysDiscounts();
  return std::any_of(today.begin(), today.end(), [one](ModelBase* record) {
    return static_cast<NoticeItemInfo*>(record)->getId() == one->getId();
  });
}

bool NoticeDao::isShortOfDiamonds(const NoticeItemInfo* one) {
  if (!one || !paysDiamonds(one) || (one->getNoticeType() == kDiscount && !isTodaysDiscount(one)))
    return false;
  // The limits come first so that a closed item is not blamed on its price. With a price of 100
  // and 60 diamonds held this is true while the count is below the limit, and false once the limit
  // is reached.
  return limitsOpen(one) && !diamondsCover(one, false);
}

bool NoticeDao::isOpen(const NoticeItemInfo* one) {
  // paysDiamonds guards the diamond test, because getNeedItemNum() of the other kinds is an amount
  // of goods or of spending, not a diamond price.
  return limitsOpen(one) && (!paysDiamonds(one) || diamondsCover(one, false));
}

// The one place where the conditions of all item kinds are decided, shared by red dots and claims.
// It reads the same counters the claims raise, which is what closes an item once it is taken.
bool NoticeDao::limitsOpen(const NoticeItemInfo* one) {
  const int type = one->getType();
  const int limit = one->getExchangeNum();
  const float need = one->getNeedItemNum();
  switch (one->getNoticeType()) {
    case kSevenDay:
      // A seven-day gift can be taken once whatever its "exchangeNum" says.
      return countOf(kSevenDayTaken, type) == 0;
    case kExchange:
      // The comparison is strict: with a limit of 3, counts 0, 1 and 2 pass and 3 is refused. A
      // limit of 0 keeps the item closed.
      return countOf(kExchanges, type) < limit &&
             static_cast<float>(
                 GoodsDao::getInstance()->getPlayerPropsNumById(one->getNeedItemId())) >= need;
    case kDiscount:
      return countOf(kDiscountBought, type) < limit;
    case kVipGift:
      return countOf(kVipGiftsBought, type) < limit &&
             type <= VipDao::getInstance()->findMyVipLevel();
    // For a VIP gift the type is also the level required: type 5 needs VIP level 5 or higher.
    case kMoneySpendGift:
      // The total spent is only compared, not used up by a claim, so gifts with different
      // thresholds can all be met by the same spending.
      return countOf(kMoneyGiftsTaken, type) < limit &&
             dictionary()->findFloatValue("activity_cost_rmb") >= need;
    case kDiamondSpendGift:
      return countOf(kDiamondGiftsTaken, type) < limit &&
             static_cast<float>(dictionary()->findIntValue("cost_diamond")) >= need;
    case kDailyRecharge:
      // Any payment today is enough here; the item's needed amount is not consulted.
      return countOf(kDailyRechargeTaken, type) < limit &&
             dictionary()->findFloatValue("today_cost_rmb") > 0.0f;
    case kFirstRecharge:
      return firstRechargeOpen();
    default:
      return false;
  }
}

bool NoticeDao::rewardExchange(NoticeItemInfo* one) {
  const int type = one->getType();
  if (!limitsOpen(one))
    return false;
  ModelArray items;
  items.pushBack(one);
  Goods granted;
  // The count is read afresh and raised by one, and the price is paid in the goods the item names,
  // not in diamonds.
  if (!purchase(
          {kExchanges, type, countOf(kExchanges, type) + 1, one->getNeedItemId(), priceOf(one)},
          items, granted)) {
    return false;
  }
  showGranted(granted);
  report(kExchangeEvent, "exchange_event", type);
  return true;
}

bool NoticeDao::rewardDiscount(NoticeItemInfo* one) {
  const int type = one->getType();
  // Tested before the limits, because a page left open across the daily reset can still hold an
  // old offer.
  if (!isTodaysDiscount(one)) {
    engine::log("discount %d refused: it is not among today's offers", one->getId());
    return false;
  }
  // The limits are tested first, so the warning about diamonds comes up only for an offer that is
  // otherwise open.
  if (!limitsOpen(one) || !diamondsCover(one, true))
    return false;
  ModelArray items;
  items.pushBack(one);
  Goods granted;
  const int price = priceOf(one);
  if (!purchase({kDiscountBought, type, 1, GoodsDao::kDiamond, price}, items, granted))
    return false;
  showGranted(granted);
  // Reported only after purchase() has committed, so a rolled-back purchase leaves no spending in
  // the statistics.
  AnalyticsReporter::diamondsSpent(kDiscountCostReason, price);
  report(kDiscountEvent, "discount_event", type);
  return true;
}

bool NoticeDao::rewardFirstRecharge(NoticeItemInfo* one) {
  if (!limitsOpen(one))
    return false;
  // Written before the goods are granted: raising "rmb_first" from 0 to 1 makes firstRechargeOpen
  // false, so a second claim stops at the test above.
  if (!dictionary()->setValue(dictionary()->findIntValue("rmb_first") + 1, "rmb_first", true)) {
    LOG_ERROR("the first-recharge claim is not saved; nothing is granted");
    return false;
  }
  GoodsDao::getInstance()->addGoods(one->getItemId(), one->getItemNum(), true);
  // The first claim also opens the wingman feature and announces it. If the flag is already set,
  // both steps are skipped; a failed save of it is logged and does not undo the claim.
  if (dictionary()->findIntValue("isWingmanOpen") == 0) {
    if (!dictionary()->setValue(1, "isWingmanOpen", true))
      LOG_ERROR("the wingman feature's opening is not saved");
    MessagePresenter::show(LanguageService::getInstance()->getInternationString("not_open6"));
  }
  AnalyticsReporter::event(kFirstRechargeEvent, "first_rmb", "0", "", "");
  return true;
}

bool NoticeDao::rewardVipGift(const ModelArray& items) {
  const NoticeItemInfo* first = item(items, 0);
  const int type = first->getType();
  // The limits are judged by the last item and the price by the first. That price is charged once
  // for the bundle: a first item costing 100 with two more behind it costs 100 in total.
  if (!limitsOpen(item(items, items.size() - 1)) || !diamondsCover(first, true))
    return false;
  const int price = priceOf(first);
  Goods granted;
  if (!purchase(
          {kVipGiftsBought, type, countOf(kVipGiftsBought, type) + 1, GoodsDao::kDiamond, price},
          items, granted)) {
    return false;
  }
  AnalyticsReporter::diamondsSpent(kVipGiftCostReason + type, price);
  report(kVipGiftEvent, "vip_gift_event", type);
  return showGranted(granted);
}

bool NoticeDao::rewardSpendGift(const ModelArray& items, const char* counter, int event,
                                const char* eventText) {
  const int type = item(items, 0)->getType();
  // The short-circuit matters: the counter is raised only when the gift is open, and a counter
  // that can't be saved ends the claim before anything is reported or granted. With a limit of 1
  // the count goes from 0 to 1 and the next call is refused.
  if (!limitsOpen(item(items, items.size() - 1)) ||
      !setCount(counter, type, countOf(counter, type) + 1)) {
    return false;
  }
  report(event, eventText, type);
  Goods granted;
  // A claim grants what can be credited; the goods dialog shows what was.
  for (std::ptrdiff_t i = 0; i < items.size(); ++i)
    static_cast<void>(grantInto(granted, item(items, i)));
  return showGranted(granted);
}

bool NoticeDao::rewardEachItem(const ModelArray& items, const char* counter) {
  // Judged before any is recorded: the items of one day share their counter.
  std::vector<const NoticeItemInfo*> open;
  // With three items of type 1 and a limit of 1, testing and recording in one loop would grant the
  // first, set the shared counter to 1 and refuse the other two.
  for (std::ptrdiff_t i = 0; i < items.size(); ++i) {
    if (limitsOpen(item(items, i)))
      open.push_back(item(items, i));
  }
  Goods granted;
  for (const NoticeItemInfo* one : open) {
    // The counter is set to 1, not raised, so items sharing a type write the same value again. A
    // refused write skips that item only.
    if (!setCount(counter, one->getType(), 1))
      continue;
    static_cast<void>(grantInto(granted, one));  // showGranted judges what was credited
    if (one->getNoticeType() == kSevenDay)
      report(kSevenDayEvent, "SevendayReward", one->getType());
  }
  return showGranted(granted);
}

int NoticeDao::nextSevenDay() {
  int next = 0;
  for (ModelBase* record : getItemListByNoticeType(kSevenDay)) {
    const int day = static_cast<NoticeItemInfo*>(record)->getType();
    // 0 stands for "none found yet", so days must be numbered from 1. The table need not be
    // sorted: with days 1 and 2 taken, 3 is returned wherever its row stands.
    if (countOf(kSevenDayTaken, day) == 0 && (next == 0 || day < next))
      next = day;
  }
  return next;
}

bool NoticeDao::rewardSevenDay(const ModelArray& items) {
  // A page kept from before today's claim may still offer a day: one gift a day, in order.
  if (!TimeUtil::todayIsDo(kSevenDayStamp, false)) {
    engine::log("seven-day gift refused: one was taken today already");
    return false;
  }
  // The day is worked out again from the counters instead of being taken from the caller, so items
  // of later days passed along are filtered out below.
  const int day = nextSevenDay();
  ModelArray due;
  for (std::ptrdiff_t i = 0; i < items.size(); ++i) {
    if (item(items, i)->getType() == day)
      due.pushBack(items.at(i));
  }
  // Also the end of the series: once every day is taken `day` is 0, which matches no item numbered
  // from 1.
  if (due.empty()) {
    engine::log("seven-day gift refused: day %d is not the next to take", day);
    return false;
  }
  // The stamp below is set only after goods were granted, so a claim that grants nothing does not
  // use up today's turn.
  if (!rewardEachItem(due, kSevenDayTaken))
    return false;
  // True: the gate was open a moment ago; a mark it cannot save is logged by it.
  static_cast<void>(TimeUtil::todayIsDo(kSevenDayStamp, true));
  return true;
}
