/*
 * Copies the id of a given record into the held one, which null leaves unchanged.
 */
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/Wingman.h"
#include "engine/base/Log.h"

void Wingman::setWingmanInfo(const WingmanInfo* info) {
  if (!info) {
    LOG_WARNING("Wingman::setWingmanInfo: no WingmanInfo given, the held one is kept");
    return;
  }
  getWingmanInfo()->setId(info->getId());
}
