/*
 * Turns a month card's terms and its saved claim row into icons, counts and texts, and puts a
 * claimed row back to claimable on a new day. The methods keep nothing between calls: they look
 * the data up afresh, and terms that are not found give an empty text or leave the widgets as they
 * were. Only the re-arm writes to the database.
 */
#include "GameUI/Layer/Shop/MonthCardView.h"

#include "Dao/GoodsDao.h"
#include "Dao/MonthCardClaim.h"
#include "Dao/PayInfoDao.h"
#include "GameUI/Layer/Shop/ShopPrices.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Config/CardInfo.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Config/PayInfo.h"
#include "Model/Data/MonthCard.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/MonthCardFinder.h"
#include "Service/Game/UiService.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"

namespace {

constexpr int kClaimableStatus = 1;
constexpr int kClaimedStatus = 2;
constexpr int kCardRows[] = {1, 2};

// A card with a negative ID counts as absent, so callers need to test only for null.
[[nodiscard]] CardInfo* termsOf(int payType) {
  CardInfo* card = PayInfoDao::getInstance()->getCardInfo(payType);
  return card && card->getID() >= 0 ? card : nullptr;
}

void showReward(EveryDayRewardCell* icon, engine::Label* count, int goodsId, int amount) {
  if (icon) {
    // Without a goods row the icon keeps its former picture, but its tips are still turned off and
    // the count is still set.
    if (const GoodsInfo* goods = GoodsDao::getInstance()->getGoodsObject(goodsId))
      icon->initCell(goods->getGoodPath(), "", "", goods->getLevel(), 0, goodsId);
    icon->setShowTips(false);
  }
  if (count)
    count->setString("x" + std::to_string(amount));
}

}  // namespace

int MonthCardView::payTypeOf(int card) {
  if (card == 1)
    return PayInfoDao::kFirstMonthCard;
  if (card == 2)
    return PayInfoDao::kSecondMonthCard;
  return 0;
}

void MonthCardView::showRewards(int payType, EveryDayRewardCell* const (&icons)[kRewards],
                                engine::Label* const (&counts)[kRewards]) {
  const CardInfo* card = termsOf(payType);
  if (!card)
    return;
  showReward(icons[0], counts[0], GoodsDao::kDiamond, card->getDiamond());
  showReward(icons[1], counts[1], card->getItemId(), card->getItemCount());
  showReward(icons[2], counts[2], GoodsDao::kGold, card->getMoney());
}

std::string MonthCardView::price(int payType) {
  PayInfo* pay = PayInfoDao::getInstance()->getPayInfo(payType);
  return pay && pay->getId() >= 0 ? ShopPrices::cardPrice(*pay) : "";
}

std::string MonthCardView::daysLeft(int payType) {
  const CardInfo* card = termsOf(payType);
  if (!card || MonthCardClaim::faceOf(payType) == MonthCardClaim::kToBuy)
    return "";
  // Claim rows are numbered 1 and 2, not by pay type, so the type is mapped back to its row here.
  const int row = payType == PayInfoDao::kFirstMonthCard ? 1 : 2;
  const MonthCard* claims = MonthCardFinder::byID(row, Cache::kSkip).record();
  // A missing claim row counts as no claims. With 30 days in total and 4 claimed, the text gets
  // 26.
  return ShopPrices::daysLeft(card->getTotleDay() - (claims ? claims->getGetNum() : 0));
}

void MonthCardView::rearmForNewDay() {
  UiService* ui = UiService::getInstance();
  ui->setTimeNetSuccess();
  for (int id : kCardRows) {
    MonthCard* row = MonthCardFinder::byID(id, Cache::kSkip).record();
    if (!row || row->getStatus() != kClaimedStatus)
      continue;
    // The dates are compared for equality, not order, so a row dated 5 March is also re-armed when
    // the clock reads 4 March.
    if (row->getYear() == ui->getYear() && row->getMonth() == ui->getMonth() &&
        row->getDay() == ui->getDay()) {
      continue;
    }
    row->setStatus(kClaimableStatus);
    if (!DataBaseService::getInstance()->saveOrUpdate(row, true, true))
      LOG_ERROR("the month card row %d is not saved claimable; it shows so by its date", id);
  }
}
