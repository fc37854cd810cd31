/*
 * Ties a writer scope to an object's lifetime; open_ tells whether that scope still has to be
 * closed.
 */
#include "Service/DataBase/SaveTransaction.h"

#include "Service/DataBase/DataBaseService.h"

SaveTransaction::SaveTransaction() : SaveTransaction(DataBaseService::getInstance()) {}

SaveTransaction::SaveTransaction(DataBaseService* dataBase) : dataBase_(dataBase) {
  open_ = dataBase_->writer_.openScope();
}

SaveTransaction::~SaveTransaction() {
  if (open_)
    static_cast<void>(dataBase_->writer_.closeScope(false));  // rolled back: nothing to report
}

bool SaveTransaction::commit() {
  if (!open_)
    return true;
  // Cleared before closing: closeScope ends the scope even on failure, and a second close by the
  // destructor would hit the enclosing scope.
  open_ = false;
  return dataBase_->writer_.closeScope(true);
}
