#include "Dao/RankList.h"

#include <chrono>
#include <ctime>

#include "engine/base/Log.h"

namespace {

constexpr std::int64_t kMillisPerMinute = 60000;

std::int64_t nowMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Today's local date as eight digits: year, month, day.
std::string todayText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return engine::formatText("%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

RankList* RankList::getInstance() {
  static RankList* instance = new RankList();
  return instance;
}

std::string RankList::todayGameTimeKey() {
  return todayText() + "_gameTime";
}

void RankList::inGame() {
  if (!isInGame())
    periodStartMillis_ = nowMillis();
}

void RankList::outGame() {
  if (!isInGame())
    return;
  const std::int64_t minutes = (nowMillis() - periodStartMillis_) / kMillisPerMinute;
  if (minutes > 0)
    gameMinutes_[todayGameTimeKey()] += static_cast<int>(minutes);
  periodStartMillis_ = 0;
}

int RankList::getGameMinutes(const std::string& dayKey) const {
  auto found = gameMinutes_.find(dayKey);
  return found == gameMinutes_.end() ? 0 : found->second;
}
