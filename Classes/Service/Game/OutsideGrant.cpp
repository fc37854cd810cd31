/*
 * Runs a grant's writes as one unit and reports whether it was committed.
 */
#include "Service/Game/OutsideGrant.h"

#include "Service/DataBase/ImmediateWrites.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/Log.h"

bool OutsideGrant::run(const char* what, const std::function<void()>& grant) {
  // Declared before the transaction and so destroyed after it: the bypass also covers the
  // transaction's end.
  const ImmediateWrites atOnce;
  SaveTransaction transaction;
  grant();
  if (transaction.commit())
    return true;
  LOG_ERROR("%s is not saved: the file keeps none of it", what);
  PlayerService::getInstance()->init();
  return false;
}
