/*
 * Counts itself in the service's immediateScopes_ while it lives; a count, unlike a flag, lets
 * scopes nest.
 */
#include "Service/DataBase/ImmediateWrites.h"

#include "Service/DataBase/DataBaseService.h"

ImmediateWrites::ImmediateWrites() : ImmediateWrites(DataBaseService::getInstance()) {}

ImmediateWrites::ImmediateWrites(DataBaseService* dataBase) : dataBase_(dataBase) {
  ++dataBase_->immediateScopes_;
}

ImmediateWrites::~ImmediateWrites() {
  --dataBase_->immediateScopes_;
}
