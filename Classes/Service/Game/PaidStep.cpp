/*
 * Charges the player and runs a step's writes as one unit, then repairs the balance held in memory
 * if that unit fails. The order matters: the transaction object is gone before the balances are
 * read back.
 */
#include "Service/Game/PaidStep.h"

#include "Service/DataBase/ImmediateWrites.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/Log.h"

namespace {

// A positive charge is taken, a negative one is given back.
bool pay(int charge, bool diamonds) {
  PlayerService* player = PlayerService::getInstance();
  return diamonds ? player->addDiamond(-charge, true) : player->addMoney(-charge, true);
}

int balance(bool diamonds) {
  PlayerService* player = PlayerService::getInstance();
  return diamonds ? player->getDiamond() : player->getMoney();
}

}  // namespace

namespace paid_step {

bool inOneTransaction(const char* what, int id, const std::function<bool()>& writes) {
  const ImmediateWrites atOnce;
  SaveTransaction transaction;
  if (writes() && transaction.commit())
    return true;
  LOG_ERROR("%s %d is not saved: nothing is taken", what, id);
  return false;
}

bool payAndApply(const char* what, int id, int charge, bool diamonds,
                 const std::function<bool()>& writes) {
  const int before = balance(diamonds);
  if (inOneTransaction(what, id, [&] { return pay(charge, diamonds) && writes(); }))
    return true;
  PlayerService::getInstance()->init();
  const int held = balance(diamonds);
  // With 100 before, a charge of 30 and 70 still held, pay(-30) adds the 30 again.
  if (held != before && !pay(held - before, diamonds))
    LOG_ERROR("%s %d: the balance %d cannot be restored", what, id, before);
  return false;
}

}  // namespace paid_step
