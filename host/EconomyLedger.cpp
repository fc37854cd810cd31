/*
 * Keeps a second set of books: starting from what the game holds, it follows the values told
 * through the watcher calls and, when asked, compares them with the live balances, the saved
 * balances and the goods table. Balances are compared first, and goods when those agree.
 */
#include "EconomyLedger.h"

#include "Dao/GoodsDao.h"
#include "Model/Base/ModelBase.h"
#include "Model/Data/PlayerProps.h"
#include "Service/Game/PlayerService.h"

namespace {

// The count the goods table holds for the id now; 0 without a row. Unlike
// `getPlayerPropsNumById` it never makes the missing row.
int heldCount(int goodsId) {
  const PlayerProps* row = GoodsDao::getInstance()->lookUpPlayerProps(goodsId).record();
  return row ? static_cast<int>(row->getNum()) : 0;
}

std::string mismatch(const std::string& what, int held, int ruled) {
  return what + " is " + std::to_string(held) + " but the rules last made it " +
         std::to_string(ruled);
}

}  // namespace

EconomyLedger::EconomyLedger() {
  const PlayerService* player = PlayerService::getInstance();
  gold_ = player->getMoney();
  diamonds_ = player->getDiamond();
  for (ModelBase* row : GoodsDao::getInstance()->getPlayerPropsList()) {
    if (const auto* item = dynamic_cast<const PlayerProps*>(row))
      goods_[item->getId()] = static_cast<int>(item->getNum());
  }
  // Registered last, when the starting values are in place, so a notice lands on filled books.
  EconomyWatch::setWatcher(this);
}

EconomyLedger::~EconomyLedger() {
  // The watcher is cleared before the ledger's fields go, so no later notice reaches a dead
  // object.
  EconomyWatch::setWatcher(nullptr);
}

// A notice carries the new value, not a difference: it replaces the old entry.
void EconomyLedger::balanceSet(EconomyWatch::Balance balance, int value) {
  (balance == EconomyWatch::Balance::GOLD ? gold_ : diamonds_) = value;
}

void EconomyLedger::goodsSet(int goodsId, int count) {
  goods_[goodsId] = count;
}

std::string EconomyLedger::unexplainedChange() const {
  const std::string balances = balanceChange();
  return balances.empty() ? goodsChange() : balances;
}

std::string EconomyLedger::balanceChange() const {
  const PlayerService* player = PlayerService::getInstance();
  // One ruled value is held against both memory and save: with 450 ruled, 450 in memory and 500 in
  // the save, the answer is about the save.
  const struct {
    const char* what;
    int held;
    int ruled;
  } balances[] = {
      {"the gold balance", player->getMoney(), gold_},
      {"the diamond balance", player->getDiamond(), diamonds_},
      {"the gold the save holds", PlayerService::getMoneyByDatabase(), gold_},
      {"the diamonds the save holds", PlayerService::getDiamondByDatabase(), diamonds_}};
  for (const auto& balance : balances) {
    if (balance.held != balance.ruled)
      return mismatch(balance.what, balance.held, balance.ruled);
  }
  return "";
}

std::string EconomyLedger::goodsChange() const {
  // Ids are gone through in ascending order; a row that is gone counts as 0.
  for (const auto& [goodsId, ruled] : goods_) {
    const int held = heldCount(goodsId);
    if (held != ruled)
      return mismatch("the count of goods " + std::to_string(goodsId), held, ruled);
  }
  return "";
}
