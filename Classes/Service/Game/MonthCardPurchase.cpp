/*
 * Turns one paid month card into a claimable save row plus its diamonds, then tells the rest of
 * the game. The pay type is first resolved to a card's configuration, both writes go through one
 * transaction, and the report, the display and the notifications follow only after the commit.
 * Nothing here recognises a repeated purchase, so a second successful call adds the diamonds
 * again.
 */
#include "Service/Game/MonthCardPurchase.h"

#include "Dao/GoodsDao.h"
#include "Dao/GoodsPresenter.h"
#include "Model/Config/CardInfo.h"
#include "Model/Data/MonthCard.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/CardInfoFinder.h"
#include "Service/DataBase/Finders/MonthCardFinder.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr int kClaimable = 1;
constexpr int kGainSource = 2;

// Writes the row claimable and adds the diamonds, both or neither.
[[nodiscard]] bool record(const CardInfo& card) {
  MonthCard* row = MonthCardFinder::byID(card.getID(), Cache::kSkip).recordOrBlank();
  if (!row)
    return false;
  // Kept for the failure path: a rollback covers the file, not this object in memory.
  const int status = row->getStatus();
  row->setID(card.getID());
  row->setStatus(kClaimable);
  SaveTransaction transaction;
  // A refused write skips what follows it, so the commit is reached only with both writes
  // accepted.
  if (DataBaseService::getInstance()->saveOrUpdate(row, true, true) &&
      PlayerService::getInstance()->addDiamond(card.getGainNum(), true) && transaction.commit()) {
    return true;
  }
  row->setStatus(status);
  PlayerService::getInstance()->init();  // the balances as the save holds them again
  return false;
}

}  // namespace

bool MonthCardPurchase::grant(int payType) {
  CardInfo* card = CardInfoFinder::byType(payType).record();
  if (!card) {
    LOG_WARNING("pay type %d sells no month card; nothing is granted", payType);
    return false;
  }
  if (!record(*card)) {
    LOG_ERROR("the month card of pay type %d is not saved; nothing is granted", payType);
    return false;
  }
  engine::log("month card of pay type %d bought: %d diamonds, claimable today", payType,
              card->getGainNum());
  JniService::onEventDiamondByOther(kGainSource, card->getGainNum());
  // Without a registered presenter the diamonds are still granted, only not shown.
  if (GoodsPresenter* presenter = GoodsPresenter::registered())
    presenter->presentGoods(GoodsDao::kDiamond, card->getGainNum());
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  center->postNotification("check_tips");
  center->postNotification("reorder_update");
  return true;
}
