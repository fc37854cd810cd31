// Purchase fulfilment of the player's economy: the booking of a purchase the game started and
// the grant of an order the Java side delivered, with the orders that wait in the save.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/GoodsPresenter.h"
#include "Dao/MessagePresenter.h"
#include "Dao/PayInfoDao.h"
#include "Model/Config/ChannelColumn.h"
#include "Model/Config/PayInfo.h"
#include "Model/Config/TriggerGiftBagInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/GiftBagInfoFinder.h"
#include "Service/DataBase/Finders/GiftBagItemsInfoFinder.h"
#include "Service/DataBase/Finders/PayInfoFinder.h"
#include "Service/DataBase/Finders/PlayerWeaponsFinder.h"
#include "Service/DataBase/Finders/ShopInfoFinder.h"
#include "Service/DataBase/Finders/TriggerGiftBagInfoFinder.h"
#include "Service/DataBase/ImmediateWrites.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/ChannelPurchases.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GiftPackGrant.h"
#include "Service/Game/JniService.h"
#include "Service/Game/MonthCardPurchase.h"
#include "Service/Game/OrderRetryTimer.h"
#include "Service/Game/PendingOrders.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UpgradeOfferRaise.h"
#include "Service/Language/LanguageService.h"
#include "Util/IdNotification.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr int kGiftBagEvent = analytics_event::kGiftPacks[0];
constexpr int kDiamondGoods = 2;
constexpr int kFirstGiftPayInfo = 25;
constexpr int kSecondGiftPayInfo = 26;
constexpr int kUpgradeOffer = 17;
constexpr int kUpgradeGold = 2000;
constexpr int kVipByDiamondsCodeType = 5;
constexpr int kGiftBagSlots = 7;

[[nodiscard]] bool isMonthCard(int payType) {
  return payType == PayInfoDao::kSecondMonthCard || payType == PayInfoDao::kFirstMonthCard;
}

[[nodiscard]] DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

void post(const char* name) {
  engine::NotificationCenter::getInstance()->postNotification(name);
}

void playEffect(const char* name) {
  SoundService::getInstance()->playEffect(name, false);
}

void presentGoods(int goodsId, int count) {
  if (GoodsPresenter* presenter = GoodsPresenter::registered())
    presenter->presentGoods(goodsId, count);
}

void presentGoodsList(const std::map<int, int>& goods) {
  if (GoodsPresenter* presenter = GoodsPresenter::registered(); presenter && !goods.empty())
    presenter->presentGoodsList(goods);
}

// The diamonds of a diamond pack: bonus and base amount of its shop offer.
int packDiamonds(const PayInfo* pay) {
  ShopInfo* shop = ShopInfoFinder::byId(pay->getType()).record();
  return shop ? shop->getMoreAdd() + shop->getUsenum() : 0;
}

// The `PayInfo` id and gift key of an order text.
struct OrderKey {
  int payInfoId = 0;
  int giftKey = 0;
};

// An order text is one decimal integer within the int range, written with digits only ("101"):
// no blanks, no sign, nothing before or after it. Any other text ("1,1", "", "12abc", "-5",
// " 101", "99999999999") is no order: nothing.
std::optional<OrderKey> parseOrder(const std::string& order) {
  if (order.empty() || order.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const std::optional<long long> parsed = engine::parseWholeInteger(order);
  if (!parsed || *parsed > std::numeric_limits<int>::max())
    return std::nullopt;
  const int n = static_cast<int>(*parsed);
  if (n >= 101 && n <= 299)
    return OrderKey{kFirstGiftPayInfo, n};
  if (n >= 301 && n <= 399)
    return OrderKey{kSecondGiftPayInfo, n};
  return OrderKey{n, 0};
}

// The gift offer whose channel billing id is the gift key; null when none.
[[nodiscard]] TriggerGiftBagInfo* offerByGiftKey(int giftKey) {
  const std::string sql =
      std::string("SELECT * FROM TriggerGiftBagInfo WHERE ") + ChannelColumn::kName + " = ?";
  const ModelArray rows = DataBaseService::getInstance()->findByPropetries(
      TriggerGiftBagInfo::CLAZZ, sql, {std::int64_t{giftKey}}, true);
  return rows.empty() ? nullptr : static_cast<TriggerGiftBagInfo*>(rows.at(0));
}

// A save total read and written in double precision, so sums of prices keep their cents.
[[nodiscard]] bool addToTotal(const char* key, double amount) {
  const double total = std::strtod(dictionary()->findStringValue(key).c_str(), nullptr) + amount;
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", total);
  return dictionary()->setValue(std::string(text), key, true);
}

// The save-dictionary values a purchase writes, taken before it: a transaction that rolls back
// leaves the file as it was but not the dictionary's cached values, which are put back from here.
class KeptValues {
 public:
  explicit KeptValues(std::vector<std::string> keys) {
    for (std::string& key : keys) {
      std::string value = dictionary()->findStringValue(key);
      kept_.emplace_back(std::move(key), std::move(value));
    }
  }
  void restore() const {
    for (const auto& [key, value] : kept_) {
      if (!dictionary()->setValue(value, key, true))
        LOG_ERROR("the save value %s could not be put back", key.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::string>> kept_;
};

KeptValues keepPurchaseValues(int payType, bool order) {
  std::vector<std::string> keys = {"money",
                                   "medal",
                                   "BuyCount",
                                   "activity_cost_rmb",
                                   "today_cost_rmb",
                                   "DELETE_ADVERT",
                                   "payInfoNum_" + std::to_string(payType)};
  if (order) {
    keys.emplace_back(PendingOrders::kDeliveredKey);
    keys.emplace_back(PendingOrders::kWaitingKey);
  }
  return KeptValues(std::move(keys));
}

// Moves an order that cannot be granted to the unresolved orders, so that a paid order's text
// is kept and the orders behind it go on; one taken from the head of the waiting orders leaves
// them in the same transaction.
void setOrderAside(const std::string& order, bool fromWaitingHead) {
  const KeptValues kept({PendingOrders::kUnresolvedKey, PendingOrders::kWaitingKey});
  SaveTransaction transaction;
  if (PendingOrders::append(PendingOrders::kUnresolvedKey, order) &&
      (!fromWaitingHead || PendingOrders::removeWaiting(0, order)) && transaction.commit()) {
    return;
  }
  LOG_ERROR("the unresolved order %s is not set aside", order.c_str());
  kept.restore();
}

// A text that is no order is never granted and never retried.
void refuseOrderText(const std::string& order, bool fromWaitingHead) {
  LOG_WARNING("the order text \"%s\" is not one whole number; it is refused and set aside",
              order.c_str());
  setOrderAside(order, fromWaitingHead);
}

}  // namespace

bool PlayerService::switchAdvertsOff() {
  if (buyDeleteAdvert_)
    return true;
  if (!dictionary()->setValue(1, "DELETE_ADVERT", true))
    return false;
  buyDeleteAdvert_ = true;
  return true;
}

bool PlayerService::bookSpending(double vipAmount, float price) {
  // The totals first: the VIP total's "check_tips" refills the pages that read them.
  return addToTotal("activity_cost_rmb", price) && addToTotal("today_cost_rmb", price) &&
         addBuyMeal(static_cast<float>(vipAmount));
}

bool PlayerService::setSuccess(int payType) {
  PayInfo* pay = PayInfoFinder::byPayType(payType).record();
  if (!pay) {
    LOG_WARNING("no purchase kind of pay type %d: nothing is booked", payType);
    return false;
  }
  JniService::onEventOneByOne(analytics_event::kRealMoneyPurchase, "payId",
                              std::to_string(pay->getId()), "", "");
  const float price = pay->getPrice();
  int diamonds = 0;
  const KeptValues kept = keepPurchaseValues(payType, false);
  SaveTransaction transaction;
  bool saved = true;
  if (PayInfoDao::isShopPayType(payType)) {
    diamonds = packDiamonds(pay);
    saved = addDiamond(diamonds, true) && switchAdvertsOff();
  }
  saved = saved && PayInfoDao::getInstance()->AddPayNum(payType) && transaction.commit();
  if (!saved) {
    LOG_ERROR("the purchase of pay type %d is not booked", payType);
    kept.restore();
    init();
    return false;
  }
  if (PayInfoDao::isShopPayType(payType))
    JniService::onEventDiamondByBuy(price, diamonds);
  else
    JniService::onEventRMBCost(price);
  lastBuyPrice_ = price;
  lastBuyDiamond_ = diamonds;
  return true;
}

void PlayerService::buySuccessFc(int payType) {
  const ImmediateWrites atOnce;  // a purchase is saved at once, even during a battle
  engine::log("buySccessFc_id === %d", payType);
  const KeptValues kept = keepPurchaseValues(payType, false);
  SaveTransaction transaction;
  if (setSuccess(payType)) {
    const bool byDiamonds =
        PropertiesService::getInstance()->getIntDataForKey("code_type") == kVipByDiamondsCodeType;
    const double vipAmount = byDiamonds ? lastBuyDiamond_ : lastBuyPrice_;
    if (!bookSpending(vipAmount, lastBuyPrice_) || !transaction.commit()) {
      LOG_ERROR("the spending of pay type %d is not booked", payType);
      kept.restore();
      init();
    }
  }
  lastBuyDiamond_ = 0;
  lastBuyPrice_ = 0.0f;
}

void PlayerService::saveBuyOrder(const std::string& order) {
  if (!parseOrder(order)) {
    refuseOrderText(order, false);
    return;
  }
  static_cast<void>(PendingOrders::append(PendingOrders::kWaitingKey, order));
  OrderRetryTimer::start();
}

int PlayerService::reorder(const std::string& order) {
  if (!ChannelPurchases::takeDelivery(order)) {
    engine::log("the order %s was fulfilled by its payment already", order.c_str());
    return 0;
  }
  if (battleRunsUnpaused()) {
    saveBuyOrder(order);
    return 0;
  }
  return fulfilOrder(order, OrderSource::kDelivered);
}

void PlayerService::checkBuyOrder() {
  if (battleRunsUnpaused())
    return;
  const std::vector<std::string> waiting = PendingOrders::read(PendingOrders::kWaitingKey);
  if (!waiting.empty())
    fulfilOrder(waiting.front(), OrderSource::kFirstWaiting);
  if (PendingOrders::read(PendingOrders::kWaitingKey).empty())
    OrderRetryTimer::stop();
}

int PlayerService::fulfilOrder(const std::string& order, OrderSource source) {
  const ImmediateWrites atOnce;  // an order is saved at once, even during a paused battle
  const bool fromWaitingHead = source == OrderSource::kFirstWaiting;
  const std::optional<OrderKey> key = parseOrder(order);
  if (!key) {
    refuseOrderText(order, fromWaitingHead);
    return 0;
  }
  engine::log("payInfoId = %d, giftId = %d", key->payInfoId, key->giftKey);
  PayInfo* pay = PayInfoDao::getInstance()->getPayInfoById(key->payInfoId);
  if (!pay) {
    LOG_WARNING("the order %s matches no purchase kind; it is set aside", order.c_str());
    setOrderAside(order, fromWaitingHead);
    return 0;
  }
  // A delivered order is kept with the waiting ones before anything is granted, so that a
  // crash or a refused write during the grant leaves it waiting for the retry. The grant
  // removes exactly that entry, whatever else waits.
  const std::optional<std::size_t> waitingAt =
      fromWaitingHead ? std::optional<std::size_t>(0)
                      : PendingOrders::append(PendingOrders::kWaitingKey, order);
  auto dropFromWaiting = [&] {
    return !waitingAt || PendingOrders::removeWaiting(*waitingAt, order);
  };
  const int payType = pay->getPayType();
  const float price = pay->getPrice();
  const KeptValues kept = keepPurchaseValues(payType, true);
  SaveTransaction transaction;
  // The goods, the booking, the order's record and its removal from the waiting orders commit
  // together: a crash or a refused write before the commit leaves it waiting, nothing granted.
  const bool granted = grantOrderGoods(pay, key->giftKey) &&
                       (!PayInfoDao::isShopPayType(payType) || switchAdvertsOff()) &&
                       PayInfoDao::getInstance()->AddPayNum(payType) &&
                       bookSpending(price, price) &&
                       PendingOrders::append(PendingOrders::kDeliveredKey, order) &&
                       dropFromWaiting() && transaction.commit();
  if (!granted) {
    LOG_ERROR("the order %s is not granted; it waits for the next retry", order.c_str());
    kept.restore();
    init();
    OrderRetryTimer::start();
    return 0;
  }
  post("update_gift_button");
  lastBuyDiamond_ = 0;
  lastBuyPrice_ = 0.0f;
  JniService::onEventOneByOne(analytics_event::kRealMoneyPurchase, "payId",
                              std::to_string(pay->getId()), "", "");
  JniService::onEventRMBCost(price);
  return 1;
}

bool PlayerService::grantOrderGoods(PayInfo* pay, int giftKey) {
  const int payType = pay->getPayType();
  if (PayInfoDao::isShopPayType(payType)) {
    const int diamonds = packDiamonds(pay);
    if (!addDiamond(diamonds, true))
      return false;
    IdNotification::post("send_event", pay->getType());
    presentGoods(kDiamondGoods, diamonds);
    JniService::onEventDiamondByBuy(pay->getPrice(), diamonds);
    return true;
  }
  if (isMonthCard(payType)) {
    if (!MonthCardPurchase::grant(payType))
      return false;
    playEffect("wq_buyweapon");
    return true;
  }
  if (payType == kUpgradeOffer)
    return grantUpgradeOffer(giftKey);
  return grantGiftPack(pay, giftKey);
}

bool PlayerService::grantUpgradeOffer(int giftKey) {
  if (!addMoney(kUpgradeGold, true))
    return false;
  TriggerGiftBagInfo* offer = offerByGiftKey(giftKey);
  if (!UpgradeOfferRaise::raise(offer ? offer->getWeaponId() : 0))
    return false;
  MessagePresenter::show(LanguageService::getInstance()->getInternationString("RELATEDTIPS1"));
  post("reorder_update");
  playEffect("wq_upweapon");
  return true;
}

bool PlayerService::grantGiftPack(PayInfo* pay, int giftKey) {
  TriggerGiftBagInfo* offer = giftKey != 0
                                  ? offerByGiftKey(giftKey)
                                  : TriggerGiftBagInfoFinder::byId(pay->getGiftId()).record();
  if (!offer || !GiftBagInfoFinder::byId(offer->getGiftId()).found())
    return false;
  JniService::onEventOneByOne(kGiftBagEvent, "giftBagId", std::to_string(offer->getGiftId()), "",
                              "");
  const std::optional<GiftPackGrant::Granted> granted =
      GiftPackGrant::grant(*offer, pay->getPayType(), GiftPackGrant::Equip::kAll);
  if (!granted)
    return false;
  GoodsPresenter* presenter = GoodsPresenter::registered();
  if (granted->extra == GiftPackGrant::Extra::kWeapon && presenter)
    presenter->presentWeapon(granted->extraId, granted->weaponType);
  else if (granted->extra == GiftPackGrant::Extra::kWingman && presenter)
    presenter->presentWingman(granted->extraId);
  else if (granted->extra == GiftPackGrant::Extra::kNone ||
           granted->extra == GiftPackGrant::Extra::kGoods)
    presentGoodsList(granted->goods);
  post("reorder_update");
  playEffect("wq_buyweapon");
  return true;
}

void PlayerService::addBuySure(int giftBagId) {
  GiftBagInfo* bag = GiftBagInfoFinder::byId(giftBagId).record();
  if (!bag)
    return;
  for (int slot = 0; slot < kGiftBagSlots; ++slot) {
    const int itemId = bag->getItemByIndex(slot);
    GiftBagItemsInfo* item = itemId != 0 ? GiftBagItemsInfoFinder::byId(itemId).record() : nullptr;
    if (item)
      GoodsDao::getInstance()->addGoods(item->getItemId(), item->getNumber(), false);
  }
}
