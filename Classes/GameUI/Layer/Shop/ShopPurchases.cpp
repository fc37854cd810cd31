/*
 * Carries out the purchases and reports how each ended. Gold packs and market offers follow one
 * path: check the balance, keep the old balances, open a transaction, take the price, give the
 * goods, commit, and then log the event and show the goods. A step refused after the check
 * restores the kept balances and gives kRefused. Real money goes through pay, whose success
 * closure runs when the platform answers. The paid market refresh saves its spend first and then
 * renews the offers.
 */
#include "GameUI/Layer/Shop/ShopPurchases.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/PayInfoDao.h"
#include "GameUI/Layer/Shop/ShopPrices.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "Model/Config/CardInfo.h"
#include "Model/Config/RandMarketInfo.h"
#include "Model/Config/ShopInfo.h"
#include "Model/Data/PlayerMarket.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/JniService.h"
#include "Service/Game/MonthCardPurchase.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Util/IdNotification.h"
#include "engine/base/Log.h"

namespace {

constexpr int kReorderCodeType = 4;
constexpr int kGoldPackEvent = 110000;
constexpr int kMarketEvent = 120000;
constexpr int kRefreshEvent = 121000;
constexpr int kMarketCostReason = 100000;
constexpr int kDiamondPrice = 1;
constexpr int kGoldPrice = 2;

PlayerService* player() {
  return PlayerService::getInstance();
}

int codeType() {
  return PropertiesService::getInstance()->getIntDataForKey("code_type");
}

void showGoods(int goodsId, int count) {
  static_cast<void>(GetDialog::showGetDialog(goodsId, count, 0, 0, 0, 0, 0, 0));
}

// The balances' save values before a step: a transaction that rolls back leaves the file as it
// was but not the save dictionary's cached values, which are put back from here.
class KeptBalances {
 public:
  // Reads the balances as they are now, so the object must be created before the first spend or
  // grant.
  KeptBalances() {
    for (const char* key : kBalanceKeys)
      kept_.push_back(DictionaryDao::getInstance()->findStringValue(key));
  }
  // A key is written only if its value has changed: with "500" kept and "440" found, "500" goes
  // back. The player service is initialised last, when the keys have been dealt with.
  void restore() const {
    DictionaryDao* dictionary = DictionaryDao::getInstance();
    for (std::size_t i = 0; i < kept_.size(); ++i) {
      // A write that failed kept its value already; only a rolled-back one is put back.
      if (dictionary->findStringValue(kBalanceKeys[i]) != kept_[i] &&
          !dictionary->setValue(kept_[i], kBalanceKeys[i], true)) {
        LOG_ERROR("the balance %s could not be put back", kBalanceKeys[i]);
      }
    }
    player()->init();
  }

 private:
  // The order ties each key to its entry in kept_, which is filled and read by the same index.
  static constexpr const char* kBalanceKeys[] = {"money", "medal"};
  std::vector<std::string> kept_;
};

// Whether the price of the row can be paid, with the shortfall's message shown.
ShopPurchases::Result canPay(int priceType, int price) {
  // The balance checks take the change, not the price: a price of 30 is passed as -30. A price
  // type other than 1 or 2 falls through to kRefused.
  if (priceType == kDiamondPrice)
    return player()->isMoreDiamond(-price, true) ? ShopPurchases::Result::kDone
                                                 : ShopPurchases::Result::kNoDiamonds;
  if (priceType == kGoldPrice)
    return player()->isThereEnoughMoney(-price, true) ? ShopPurchases::Result::kDone
                                                      : ShopPurchases::Result::kNoGold;
  return ShopPurchases::Result::kRefused;
}

// Treats every type other than diamonds as gold, so canPay must have turned away unknown types
// first.
[[nodiscard]] bool spend(int priceType, int price) {
  return priceType == kDiamondPrice ? player()->addDiamond(-price, true)
                                    : player()->addMoney(-price, true);
}

}  // namespace

ModelArray ShopPurchases::packsOf(int page) {
  return DataBaseService::getInstance()->findByPropetries(
      ShopInfo::CLAZZ, "SELECT * FROM ShopInfo where type = ?", {std::int64_t{page}}, true);
}

// With a price of 60, a usenum of 1000 and a moreAdd of 100, the player pays 60 diamonds and gets
// 1100 gold.
ShopPurchases::Result ShopPurchases::buyGoldPack(const ShopInfo& pack) {
  SoundService::getInstance()->playEffect("wq_buyweapon", false);
  const int cost = static_cast<int>(pack.getPrice());
  const int gold = pack.getUsenum() + pack.getMoreAdd();
  // A shortfall leaves here, before a transaction is opened or anything has to be put back.
  if (!player()->isMoreDiamond(-cost, true))
    return Result::kNoDiamonds;
  const KeptBalances kept;
  SaveTransaction transaction;
  // The order matters: gold is added only after the diamonds were taken, and the commit is tried
  // only when both writes succeeded.
  if (!player()->addDiamond(-cost, true) || !player()->addMoney(gold, true) ||
      !transaction.commit()) {
    LOG_ERROR("the gold pack %d is not saved; nothing is spent", pack.getId());
    kept.restore();
    return Result::kRefused;
  }
  // Logged and shown after the commit, so that a purchase that was rolled back is not reported.
  JniService::onEventOneByOne(kGoldPackEvent, "goldId", std::to_string(pack.getId()), "", "");
  showGoods(GoodsDao::kGold, gold);
  return Result::kDone;
}

void ShopPurchases::buyDiamondPack(const ShopInfo& pack, int position) {
  const int payType = ShopPrices::payTypeAt(position);
  if (payType == 0) {
    LOG_WARNING("the diamond pack at position %d has no pay type; it is not sold", position);
    return;
  }
  // Copied out as plain numbers because the closure can run after this call has returned, when the
  // reference to the pack may no longer be valid.
  const int packId = pack.getId();
  const int diamonds = pack.getUsenum() + pack.getMoreAdd();
  pay(pack.getSDKId(), payType, pack.getReorderId(), [packId, diamonds] {
    IdNotification::post("send_event", packId);
    showGoods(GoodsDao::kDiamond, diamonds);
  });
}

void ShopPurchases::buyMonthCard(int payType) {
  CardInfo* card = PayInfoDao::getInstance()->getCardInfo(payType);
  // A row with a negative id counts as missing, just like a null one.
  if (!card || card->getID() < 0) {
    LOG_WARNING("the month card of pay type %d has no configuration row; it is not sold", payType);
    return;
  }
  // The closure keeps the pay type rather than the card pointer, so it does not depend on the row
  // still being there when the answer comes.
  pay(card->getSDKid(), card->getType(), card->getReorderId(), [payType] {
    // A grant that is not saved is logged by the grant and keeps nothing.
    static_cast<void>(MonthCardPurchase::grant(payType));
  });
}

ShopPurchases::Result ShopPurchases::claimMonthCard(int payType) {
  if (!PayInfoDao::getInstance()->rewardCard(payType))
    return Result::kRefused;
  SoundService::getInstance()->playEffect("gq_rewards", false);
  return Result::kDone;
}

// The row must carry its RandMarketInfo, which is read from the start. The row is changed in
// memory as well as in the save, so a failure has to undo both.
ShopPurchases::Result ShopPurchases::buyMarketOffer(PlayerMarket& row) {
  SoundService::getInstance()->playEffect("wq_buyweapon", false);
  RandMarketInfo* offer = row.getRandMarketInfo();
  if (row.getIsBuy() != 0) {
    LOG_WARNING("the market offer %d is bought already; it is not sold again", offer->getId());
    return Result::kRefused;
  }
  const int priceType = offer->getPriceType();
  const int price = offer->getPrice();
  const Result payable = canPay(priceType, price);
  if (payable != Result::kDone)
    return payable;
  // The offer is marked bought and paid for before its goods are granted, so that a refused
  // write stops the step before the grant has changed anything.
  const KeptBalances kept;
  SaveTransaction transaction;
  row.setIsBuy(1);
  // Goods id to count, as granted. It stays empty when the row is not saved or the price is not
  // taken, so one test for empty below covers these failures and a grant that gave nothing.
  std::map<int, int> credited;
  if (DataBaseService::getInstance()->saveOrUpdate(&row, true, true) && spend(priceType, price))
    credited = GoodsDao::getInstance()->addGoods(offer->getItemId(), offer->getCount(), false);
  if (credited.empty() || !transaction.commit()) {
    LOG_WARNING("the market offer %d is not bought: nothing was given or saved", offer->getId());
    // A rollback does not reach the object in memory. Without this the row would go on counting as
    // bought and the next press would be refused.
    row.setIsBuy(0);
    kept.restore();
    return Result::kRefused;
  }
  // Diamond costs get an event of their own, with the offer's id shifted by the reason base: offer
  // 7 is reported as 100007.
  if (priceType == kDiamondPrice)
    JniService::onEventDiamondByCost(offer->getId() + kMarketCostReason, price);
  JniService::onEventOneByOne(kMarketEvent, "exchangeId", std::to_string(offer->getId()), "", "");
  // The map is ordered by goods id, so the lowest id is shown if several were credited. It cannot
  // be empty here, as that case has returned above.
  const auto shown = credited.begin();
  showGoods(shown->first, shown->second);
  return Result::kDone;
}

bool ShopPurchases::payForRefresh() {
  const int cost = DictionaryDao::getInstance()->findInfoIntValue("refresh_market_cost");
  if (!player()->isMoreDiamond(-cost, true))
    return false;
  // The spend is saved before the offers change, so a refused write leaves the market as it was.
  if (!player()->addDiamond(-cost, true)) {
    LOG_ERROR("the paid market refresh is not saved; the market stays");
    return false;
  }
  GoodsDao::getInstance()->updatePlayerMarket();
  JniService::onEventOneByOne(kRefreshEvent, "exchange_update", std::to_string(cost), "", "");
  return true;
}

bool ShopPurchases::shortfallOpensDiamonds() {
  const int type = codeType();
  return type != 3 && type != 6;
}

void ShopPurchases::pay(int sdkId, int payType, int reorderId,
                        const std::function<void()>& success) {
  // The failure closure is empty: a failed or cancelled payment changes nothing, and so does a
  // refused one, so the answer may be dropped.
  if (codeType() == kReorderCodeType)
    static_cast<void>(JniService::toPay(sdkId, payType, reorderId, success, [] {}));
  else
    static_cast<void>(JniService::toPay(sdkId, payType, success, [] {}));
}
