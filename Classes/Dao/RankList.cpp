#include "Dao/RankList.h"

#include "Util/TimeUtil.h"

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
}

void RankList::outGame() {
  if (!isInGame())
    return;
  const std::int64_t minutes =
      (TimeUtil::currentTimeMillis() - periodStartMillis_) / kMillisPerMinute;
  if (minutes > 0)
    gameMinutes_[todayGameTimeKey()] += static_cast<int>(minutes);
  periodStartMillis_ = 0;
}

int RankList::getGameMinutes(const std::string& dayKey) const {
  auto found = gameMinutes_.find(dayKey);
  return found == gameMinutes_.end() ? 0 : found->second;
}
