#include "Dao/RankList.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/RankDao.h"
#include "Dao/RankUpdateBatch.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/DataBase/SqlStatement.h"
#include "Util/DateString.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"

namespace {

constexpr std::int64_t kMillisPerMinute = 60000;
constexpr double kSecondsPerHour = 3600.0;
constexpr float kLeastGrowth = 0.001f;
constexpr float kLeastEndlessCoefficient = 5.0f;
constexpr double kVipGrowthBase = 0.98;
constexpr double kNeedCostFactor = 1.15;
constexpr int kTopMargin = 100;

std::int64_t nowSeconds() {
  return TimeUtil::currentTimeMillis() / 1000;
}

// Runs the configured growth statement with its values bound, in a step of its own: it changes
// the column in most rows, so the column's indexes are made anew after it (see RankUpdateBatch).
// A missing statement changes nothing; a failing one has logged its error, is rolled back and
// passed over.
void runGrowthStatement(const char* key, const char* column, const std::vector<SqlValue>& values) {
  const std::string sql = DictionaryDao::getInstance()->findInfoStringValueSql(key);
  if (sql.empty())
    return;
  RankUpdateBatch step;
  const bool ran = step.runWithIndexesMadeAnew(column, [&sql, &values] {
    return DataBaseService::getInstance()->execSql(sql, values, false, true);
  });
  if (!ran || !step.commit())
    LOG_WARNING("the ladder's growth by %s did not run", key);
}

void storeGrowthTime(std::int64_t seconds) {
  if (!DictionaryDao::getInstance()->setValue(static_cast<long long>(seconds),
                                              RankList::kGrowthTimeKey, true)) {
    LOG_ERROR("the ladder's growth clock could not be saved");
  }
}

// The player's leaderboard row, or null when the file cannot be read.
[[nodiscard]] Rank* playerRow() {
  return RankDao::getInstance()->findMyRankInfo();
}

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
  if (!DataBaseService::getInstance()->isUsable())
    return;
  // The day's mark, the first day's keys and the growth clock: one commit of the save file.
  SaveTransaction keys;
  beganNewDay_ = markLadderDay();
  const FirstDay firstDay = markFirstGameDay();
  if (firstDay != FirstDay::kNotSaved)
    growLadder(firstDay == FirstDay::kToday);
  if (!keys.commit())
    LOG_ERROR("the ladder's keys of the foreground period are not saved");
}

void RankList::growLadder(bool firstDay) {
  RankUpdateBatch step;
  if (firstDay)
    initRankList();
  // False only says too little time passed; a failed write fails the step's commit below.
  static_cast<void>(updataFightingForceRank());
  if (!step.commit())
    LOG_ERROR("the ladder's growth of the foreground period is not saved");
}

bool RankList::markLadderDay() {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  const std::string today = TimeUtil::currentDate().getText();
  if (dictionary->findStringValue(kLadderDayKey) == today)
    return false;
  if (!dictionary->setValue(today, kLadderDayKey, true))
    LOG_ERROR("the ladder's day %s could not be saved", today.c_str());
  return true;
}

RankList::FirstDay RankList::markFirstGameDay() {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  SaveTransaction transaction;
  if (!dictionary->findStringValue(kFirstGameDateKey).empty())
    return FirstDay::kEarlier;
  const bool dated =
      dictionary->setValue(TimeUtil::currentDate().getText(), kFirstGameDateKey, true);
  const bool clocked =
      dictionary->setValue(static_cast<long long>(nowSeconds()), kGrowthTimeKey, true);
  // Both keys or neither: a date without its clock would never be set again.
  if (!dated || !clocked || !transaction.commit()) {
    LOG_ERROR("the first day of play could not be saved");
    return FirstDay::kNotSaved;
  }
  return FirstDay::kToday;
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

bool RankList::updataFightingForceRank() {
  const std::int64_t last =
      std::atoll(DictionaryDao::getInstance()->findStringValue(kGrowthTimeKey).c_str());
  const std::int64_t now = nowSeconds();
  if (now < last) {
    storeGrowthTime(now);
    return false;
  }
  float hours = static_cast<float>((now - last) / kSecondsPerHour);
  if (hours > kMaxGrowthHours) {
    hours = kMaxGrowthHours;
  } else if (hours < kMinGrowthHours) {
    return false;
  }
  naturalGrowthRankList(hours);
  catchUserScore(static_cast<int>(hours));
  storeGrowthTime(now);
  return true;
}

void RankList::initRankList() {
  Rank* mine = playerRow();
  const double score = mine ? mine->getScore() : 0;
  naturalGrowthRankList(static_cast<float>(score / 1000.0));
}

void RankList::naturalGrowthRankList(float hours) {
  const int days = getGameDays();
  const float perDay = hours / 24.0f;
  const auto growth = static_cast<float>(perDay * (15.0 / (days + 7)));
  RankUpdateBatch step;
  naturalGrowthvip(growth);
  naturalGrowthScore(growth);
  if (!step.commit())
    LOG_ERROR("the ladder's growth step is not saved");
}

void RankList::naturalGrowthvip(float x) {
  x = std::max(x, kLeastGrowth);
  const std::int64_t ceiling = getTheFirstFightingForce() + std::int64_t{kTopMargin};
  const double chance = 1.0 - std::pow(kVipGrowthBase, static_cast<double>(x));
  runGrowthStatement(kVipGrowthSqlKey, "vipLevel",
                     {chance, ceiling, static_cast<double>(x), ceiling, static_cast<double>(x)});
}

void RankList::naturalGrowthScore(float x) {
  x = std::max(x, kLeastGrowth);
  const std::int64_t top = getTheFirstFightingForce();
  const std::int64_t ceiling = top + kTopMargin;
  Rank* mine = playerRow();
  const std::int64_t endless = mine ? mine->getEndlessScore() : 0;
  // A ladder whose strongest power is -1 or less has no share to divide by.
  const std::int64_t share = top + 1 > 0 ? endless / (top + 1) : 0;
  const float coefficient = std::max(static_cast<float>(share) + 0.5f, kLeastEndlessCoefficient);
  const auto growth = static_cast<double>(x);
  runGrowthStatement(kScoreGrowthSqlKey, "score",
                     {growth, static_cast<double>(coefficient), ceiling, growth, ceiling, growth});
}

void RankList::catchUserScore(int hours) {
  const int target = computeUserRanking();
  if (target < RankDao::getInstance()->findMyRank())
    return;
  Rank* mine = playerRow();
  if (!mine)
    return;
  const int behind = RankDao::getInstance()->findScoreByRanking(target + 1);
  const std::int64_t gap = std::int64_t{mine->getScore()} - behind;
  if (behind == -1 || gap <= 0)
    return;
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  const float byGap =
      static_cast<float>(gap) / dictionary->findInfoFloatValue("rankCatchUserCoeff1");
  const float byHours =
      static_cast<float>(hours) / dictionary->findInfoFloatValue("rankCatchUserCoeff2");
  naturalGrowthScore(byGap > byHours ? byHours : byGap);
}

int RankList::computeUserRanking() {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  const int days = dictionary->findInfoIntValue("takeDayNumber");
  const auto need =
      static_cast<int>(dictionary->findInfoIntValue("firstNeedCost") * kNeedCostFactor);
  const auto earned =
      static_cast<int>(static_cast<float>(getGameTimeAverage(days)) * getRechargeCoefficient());
  if (earned >= need)
    return 1;
  return static_cast<int>(std::pow(need - earned, 5) * kPlaceSpan / std::pow(need, 5) + 1);
}

int RankList::getGameTimeAverage(int days) {
  if (days < 1) {
    LOG_WARNING("the play-time average over %d days is taken as none", days);
    return 1;
  }
  std::int64_t sum = 0;
  for (int i = 0; i < days; ++i) {
    const int minutes = getGameMinutes(TimeUtil::computeAgoDate(i).getText() + "_gameTime");
    sum += std::min(minutes, kMaxDayMinutes);
  }
  return static_cast<int>(sum / days + 1);
}

float RankList::getRechargeCoefficient() {
  if (!buyCoefficient_)
    buyCoefficient_ = DictionaryDao::getInstance()->findInfoFloatValue("buyCoefficientWithRank");
  const auto bought = static_cast<float>(DictionaryDao::getInstance()->findIntValue(kBuyCountKey));
  return std::sqrt(bought) * *buyCoefficient_ + 1.0f;
}

int RankList::getGameDays() {
  const std::string first = DictionaryDao::getInstance()->findStringValue(kFirstGameDateKey);
  if (first.empty())
    return 0;
  const DateString start(first);
  const DateString today = TimeUtil::currentDate();
  return TimeUtil::daysBetween2Date(start.getYear(), start.getMonth(), start.getDay(),
                                    today.getYear(), today.getMonth(), today.getDay());
}

int RankList::getUserFightingForce() {
  return RankDao::getInstance()->findMyRankScore();
}

int RankList::getTheFirstFightingForce() {
  return RankDao::getInstance()->findTheFirstFightingForce();
}

int RankList::getUserCurRanking() {
  return RankDao::getInstance()->findMyRank();
}
