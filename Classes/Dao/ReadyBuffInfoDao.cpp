/*
 * Draws the pre-battle buff by weight and words its text. computeRandBuff puts the drawn row in
 * current_, and getBuffDesc builds the text from that held row at each call, so a new draw or a
 * buff set from outside shows at the next call.
 */
#include "Dao/ReadyBuffInfoDao.h"

#include "Dao/RandomRows.h"
#include "Model/Config/BuffInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/BuffInfoFinder.h"
#include "Util/ConfigFormat.h"

ReadyBuffInfoDao* ReadyBuffInfoDao::getInstance() {
  static ReadyBuffInfoDao* instance = new ReadyBuffInfoDao();
  return instance;
}

void ReadyBuffInfoDao::computeRandBuff() {
  const ModelArray rows = DataBaseService::getInstance()->findByPropetries(
      ReadyBuffInfo::CLAZZ, "SELECT * FROM ReadyBuffInfo ORDER BY id", true);
  auto* drawn = static_cast<ReadyBuffInfo*>(RandomRows::pickWeighted(
      rows, [](ModelBase* row) { return static_cast<ReadyBuffInfo*>(row)->getWeight(); }));
  if (drawn)
    current_ = drawn;
}

std::string ReadyBuffInfoDao::getBuffDesc() const {
  if (!current_)
    return "";
  // Null here means a failed read; a missing row comes back as a blank record instead.
  const BuffInfo* buff = BuffInfoFinder::byId(current_->getBuffId()).recordOrBlank();
  if (!buff || buff->getDesc().find("%d") == std::string::npos)
    return "";
  return ConfigFormat::format(buff->getDesc(), kDescriptionBuffer, current_->getBuffValue());
}
