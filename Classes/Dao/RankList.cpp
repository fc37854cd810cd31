#include "Dao/RankList.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/LadderDueWork.h"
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
  // The day's mark, the first day's keys and the marks of the work due: one commit of the save
  // file.
  SaveTransaction keys;
  beganNewDay_ = markLadderDay();
  const FirstDay firstDay = markFirstGameDay();
  if (firstDay != FirstDay::kNotSaved) {
    queueGrowth(firstDay == FirstDay::kToday ||
                LadderDueWork::getInstance()->leftUndone(LadderDueWork::Kind::kFirstDaySeeding));
  }
  if (!keys.commit())
    LOG_ERROR("the ladder's keys of the foreground period are not saved");
}

void RankList::queueGrowth(bool firstDaySeeding) {
  LadderDueWork* due = LadderDueWork::getInstance();
  // Read first: reading the ladder also runs the work an earlier call left pending, which this
  // call's work follows.
  Rank* mine = playerRow();
  const int days = getGameDays();
  if (firstDaySeeding) {
    const double score = mine ? mine->getScore() : 0;
    const float seeding = growthOf(static_cast<float>(score / 1000.0), days);
    static_cast<void>(due->add(LadderDueWork::Kind::kFirstDaySeeding,
                               [this, seeding] { return applyGrowth(seeding); }));
  }
  if (const std::optional<GrowthStep> step = growthStepAt(nowSeconds(), days)) {
    static_cast<void>(due->add(LadderDueWork::Kind::kGrowth, [this, step = *step] {
      RankUpdateBatch batch;
      applyGrowthStep(step);
      const bool saved = batch.commit();
      if (!saved)
        LOG_ERROR("the ladder's growth of the foreground period is not saved");
      return saved;
    }));
  }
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
  // The ladder's work due could be lost with the app in the background: it runs before the app
  // leaves, its keys in one commit with the minutes.
  SaveTransaction transaction;
  LadderDueWork::settle();
  if (minutes > 0)
    addMinutes(minutes);
  if (!transaction.commit())
    LOG_ERROR("the keys of the foreground period's end are not saved");
}

void RankList::addMinutes(std::int64_t minutes) {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  const std::string key = todayGameTimeKey();
  const std::int64_t total = dictionary->findIntValue(key) + minutes;
  const int stored = static_cast<int>(std::min<std::int64_t>(total, INT_MAX));
  if (!dictionary->setValue(stored, key, true)) {
    LOG_ERROR("the %lld minutes played could not be saved under %s",
              static_cast<long long>(minutes), key.c_str());
  }
}

int RankList::getGameMinutes(const std::string& dayKey) const {
  return DictionaryDao::getInstance()->findIntValue(dayKey);
}

bool RankList::updataFightingForceRank() {
  const std::optional<GrowthStep> step = growthStepAt(nowSeconds(), getGameDays());
  if (!step)
    return false;
  applyGrowthStep(*step);
  return true;
}

std::optional<RankList::GrowthStep> RankList::growthStepAt(std::int64_t now, int days) {
  const std::int64_t last =
      std::atoll(DictionaryDao::getInstance()->findStringValue(kGrowthTimeKey).c_str());
  if (now < last) {
    storeGrowthTime(now);
    return std::nullopt;
  }
  float hours = static_cast<float>((now - last) / kSecondsPerHour);
  if (hours > kMaxGrowthHours) {
    hours = kMaxGrowthHours;
  } else if (hours < kMinGrowthHours) {
    return std::nullopt;
  }
  // Neither the player's row nor the target place changes with the opponents' growth: both are
  // read before it.
  Rank* mine = playerRow();
  std::optional<int> playerScore;
  if (mine)
    playerScore = mine->getScore();
  return GrowthStep{growthOf(hours, days), static_cast<int>(hours), computeUserRanking(),
                    playerScore, now};
}

void RankList::applyGrowthStep(const GrowthStep& step) {
  // A growth that is not saved is logged; the clock moves on all the same, as it always has.
  static_cast<void>(applyGrowth(step.growth));
  if (step.playerScore)
    catchUp(step.catchUpHours, step.targetPlace, *step.playerScore);
  storeGrowthTime(step.now);
}

void RankList::initRankList() {
  Rank* mine = playerRow();
  const double score = mine ? mine->getScore() : 0;
  naturalGrowthRankList(static_cast<float>(score / 1000.0));
}

float RankList::growthOf(float hours, int days) {
  const float perDay = hours / 24.0f;
  return static_cast<float>(perDay * (15.0 / (days + 7)));
}

void RankList::naturalGrowthRankList(float hours) {
  // Not saved: logged by applyGrowth; the caller has nothing else to do.
  static_cast<void>(applyGrowth(growthOf(hours, getGameDays())));
}

bool RankList::applyGrowth(float growth) {
  RankUpdateBatch step;
  naturalGrowthvip(growth);
  naturalGrowthScore(growth);
  const bool saved = step.commit();
  if (!saved)
    LOG_ERROR("the ladder's growth step is not saved");
  return saved;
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
  if (Rank* mine = playerRow())
    catchUp(hours, computeUserRanking(), mine->getScore());
}

void RankList::catchUp(int hours, int target, int playerScore) {
  RankDao* ranks = RankDao::getInstance();
  if (target < ranks->findPlaceOfScore(playerScore))
    return;
  // The target is at or below the player's place as it was, so the row behind the target is the
  // same now: the one write that may have changed the player's row since then (the power the
  // lobby raises, see LadderDueWork) only moves the player up past rows ahead of that place.
  const int behind = ranks->findScoreByRanking(target + 1);
  const std::int64_t gap = std::int64_t{playerScore} - behind;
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
