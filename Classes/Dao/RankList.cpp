#include "Dao/RankList.h"

#include <algorithm>
#include <climits>

#include "Dao/DictionaryDao.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"

namespace {

constexpr std::int64_t kMillisPerMinute = 60000;

}  // namespace

RankList* RankList::getInstance() {
  static RankList* instance = new RankList();
  return instance;
}

std::string RankList::todayGameTimeKey() {
  return TimeUtil::currentDate().getText() + "_gameTime";
}

void RankList::inGame() {
  if (!isInGame())
    periodStartMillis_ = TimeUtil::currentTimeMillis();
  if (DataBaseService::getInstance()->isUsable())
    markFirstGameDay();
}

void RankList::markFirstGameDay() {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  SaveTransaction transaction;
  if (!dictionary->findStringValue(kFirstGameDateKey).empty())
    return;
  const bool dated =
      dictionary->setValue(TimeUtil::currentDate().getText(), kFirstGameDateKey, true);
  const bool clocked = dictionary->setValue(
      static_cast<long long>(TimeUtil::currentTimeMillis() / 1000), kGrowthTimeKey, true);
  // Both keys or neither: a date without its clock would never be set again.
  if (!dated || !clocked || !transaction.commit())
    LOG_ERROR("the first day of play could not be saved");
}

void RankList::outGame() {
  if (!isInGame())
    return;
  const std::int64_t minutes =
      (TimeUtil::currentTimeMillis() - periodStartMillis_) / kMillisPerMinute;
  periodStartMillis_ = 0;
  if (minutes <= 0)
    return;
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  const std::string key = todayGameTimeKey();
  SaveTransaction transaction;
  const std::int64_t total = dictionary->findIntValue(key) + minutes;
  const int stored = static_cast<int>(std::min<std::int64_t>(total, INT_MAX));
  if (!dictionary->setValue(stored, key, true) || !transaction.commit()) {
    LOG_ERROR("the %lld minutes played could not be saved under %s",
              static_cast<long long>(minutes), key.c_str());
  }
}

int RankList::getGameMinutes(const std::string& dayKey) const {
  return DictionaryDao::getInstance()->findIntValue(dayKey);
}
