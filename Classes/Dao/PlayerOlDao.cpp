/*
 * Counts the seconds played today towards stepped rewards and pays the steps that are claimed.
 * Each step has its own row for the day, and the row with the highest step is the one being
 * counted. A row holds the seconds counted so far and the moment its count last restarted;
 * `updateOnLintTime` moves the seconds since that moment into the total and sets a new moment.
 * Counting pauses while a full step is unclaimed. `initOnLineTime` has to run at the start of a
 * run, so that time with the game closed is not added.
 */
#include "Dao/PlayerOlDao.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "Dao/AnalyticsReporter.h"
#include "Dao/GoodsDao.h"
#include "Dao/OnLineRewordsInfoDao.h"
#include "Dao/SwitchsDao.h"
#include "Model/Config/OnLineRewordsInfo.h"
#include "Model/Data/PlayerOnLine.h"
#include "Service/DataBase/DataBaseService.h"
#include "Util/GameClock.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/RefPtr.h"

namespace {

constexpr int kFirstStep = 1;
constexpr int kLastStep = 5;
constexpr int kFirstDiamondStep = 4;
constexpr int kLastDiamondStep = 5;
// A non-zero value of these switches replaces the amount of the step's reward row in `pay`.
constexpr int kStep4Switch = 4001;
constexpr int kStep5Switch = 4002;
constexpr int kRewardDiamondSource = 9;

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

std::vector<SqlValue> deviceDate() {
  const std::tm now = TimeUtil::currentTime();
  return {static_cast<int64_t>(now.tm_year), static_cast<int64_t>(now.tm_mon),
          static_cast<int64_t>(now.tm_mday)};
}

// The condition follows three date placeholders, so values of its own must come after year, month
// and day, as `todayRowOfStep` does with the step.
ModelArray todayRows(const std::string& condition, std::vector<SqlValue> values) {
  return database()->findByPropetries(
      PlayerOnLine::CLAZZ,
      "SELECT * FROM PlayerOnLine WHERE year = ? AND month = ? AND day = ?" + condition, values,
      false);
}

int64_t nowSeconds() {
  return GameClock::currentSeconds();
}

// The seconds since the row's counting last restarted; a restart in the future (the device
// clock set back) or unreadable counts nothing.
int64_t elapsedSince(const PlayerOnLine* row) {
  const int64_t since = engine::parseLeadingInteger(row->getLoginTime());
  const int64_t now = nowSeconds();
  return since > 0 && since < now ? now - since : 0;
}

[[nodiscard]] bool save(PlayerOnLine* row) {
  return database()->saveOrUpdate(row, true, true);
}

}  // namespace

PlayerOlDao* PlayerOlDao::getInstance() {
  static PlayerOlDao* instance = new PlayerOlDao();
  return instance;
}

void PlayerOlDao::initOnLineTime() {
  if (PlayerOnLine* row = getCurrentDay()) {
    // Only the starting moment moves; seconds since the last count are dropped and the stored
    // total stays.
    row->setLoginTime(std::to_string(nowSeconds()));
    if (!save(row))
      LOG_ERROR("online step %d: the restart of its count is not saved", row->getGetIdx());
    return;
  }
  // A row that is not saved is logged and inserted again at the next start of the count.
  static_cast<void>(insertStep(kFirstStep, 0));
}

PlayerOnLine* PlayerOlDao::getCurrentDay() {
  const ModelArray rows = todayRows(" ORDER BY getIdx DESC LIMIT 1", deviceDate());
  return rows.empty() ? nullptr : static_cast<PlayerOnLine*>(rows.at(0));
}

ModelArray PlayerOlDao::getTodayData() {
  return todayRows("", deviceDate());
}

int PlayerOlDao::getAlreadyCount() {
  PlayerOnLine* row = getCurrentDay();
  return row ? row->getGetIdx() : -1;
}

int PlayerOlDao::rewordsCount(int step) {
  OnLineRewordsInfo* info = OnLineRewordsInfoDao::getInstance()->getDataById(step);
  return info ? info->getOlRewords() : 0;
}

// An existing row of the step is left untouched, and `seconds` is then ignored.
void PlayerOlDao::addLog(int step, int seconds) {
  // A row that is not saved is logged; the next log of the step tries again.
  if (!todayRowOfStep(step))
    static_cast<void>(insertStep(step, seconds));
}

bool PlayerOlDao::canUpdateOnLine() {
  for (ModelBase* record : getTodayData()) {
    auto* row = static_cast<PlayerOnLine*>(record);
    // A row that is full but unclaimed stops the count: with 600 seconds needed, a row holding 600
    // gives false until it is claimed. A step without a reward row needs 0, so its unclaimed row
    // stops the count as well.
    if (row->getIsGet() == 0 && row->getOnLineTime() >= need(row->getGetIdx()))
      return false;
  }
  return true;
}

void PlayerOlDao::updateOnLintTime() {
  PlayerOnLine* row = getCurrentDay();
  if (!row || !canUpdateOnLine())
    return;
  const int64_t needed = need(row->getGetIdx());
  // Capped at what the step needs: 550 counted and 90 elapsed against 600 stores 600, and the
  // other 50 - 10 seconds do not carry over. The cap also keeps the value within the `int` it is
  // cast to.
  const int64_t counted =
      std::min(needed, static_cast<int64_t>(row->getOnLineTime()) + elapsedSince(row));
  row->setOnLineTime(static_cast<int>(counted));
  // The starting moment must move together with the total, or the next call would add the same
  // seconds again.
  row->setLoginTime(std::to_string(nowSeconds()));
  if (!save(row))
    LOG_ERROR("online step %d: %d seconds counted are not saved", row->getGetIdx(),
              row->getOnLineTime());
}

// Answers the seconds counted in the current step, not those left, or -1 when there is nothing to
// count. It also saves the count, so it is more than a query.
int PlayerOlDao::SurplusTime() {
  PlayerOnLine* row = getCurrentDay();
  // No row carries today's date, for instance when midnight passes with the game open. Step 1 is
  // started and later calls count it.
  if (!row) {
    initOnLineTime();
    return -1;
  }
  if (!canUpdateOnLine())
    return row->getOnLineTime();
  const int steps = OnLineRewordsInfoDao::getInstance()->getMaxReword();
  if (steps == 0 || row->getGetIdx() > steps)
    return -1;
  // Has to be computed before `updateOnLintTime`, which resets the starting moment and would leave
  // no elapsed seconds to add.
  const int64_t before = static_cast<int64_t>(row->getOnLineTime()) + elapsedSince(row);
  const int needed = need(row->getGetIdx());
  updateOnLintTime();
  if (before < needed)
    return static_cast<int>(before);
  // The step is full, so the stored, capped value is read back instead of `before`, which may
  // exceed the need.
  PlayerOnLine* counted = getCurrentDay();
  return counted ? counted->getOnLineTime() : needed;
}

bool PlayerOlDao::isCanReward() {
  // Called before the rows are read because it brings the count up to date and may insert the
  // first row of the day. Its -1 does not meet a need of 0 or more.
  const int counted = SurplusTime();
  for (ModelBase* record : getTodayData()) {
    auto* row = static_cast<PlayerOnLine*>(record);
    if (row->getIsGet() == 0 && need(row->getGetIdx()) <= counted)
      return true;
  }
  return false;
}

bool PlayerOlDao::receiveRewords(int step) {
  OnLineRewordsInfo* info = OnLineRewordsInfoDao::getInstance()->getDataById(step);
  PlayerOnLine* row = todayRowOfStep(step);
  if (!info || !row || row->getIsGet() != 0)
    return false;
  // The claim is saved before the payment, so a step is not paid while the save still shows it
  // open. When the write fails, the flag goes back to 0 and the row can be claimed again.
  row->setIsGet(1);
  if (!save(row)) {
    row->setIsGet(0);
    LOG_ERROR("online step %d: the claim is not saved; nothing is paid", step);
    return false;
  }
  pay(step, info->getOlRewords());
  return true;
}

// Marks the existing rows of steps 1 to 5 as claimed without paying anything; steps without a row
// today are skipped.
void PlayerOlDao::receiveAllRewords() {
  for (int step = kFirstStep; step <= kLastStep; ++step) {
    PlayerOnLine* row = todayRowOfStep(step);
    if (!row)
      continue;
    row->setIsGet(1);
    if (!save(row))
      LOG_ERROR("online step %d: its claim is not saved", step);
  }
}

PlayerOnLine* PlayerOlDao::todayRowOfStep(int step) {
  std::vector<SqlValue> values = deviceDate();
  values.emplace_back(static_cast<int64_t>(step));
  const ModelArray rows = todayRows(" AND getIdx = ?", values);
  return rows.empty() ? nullptr : static_cast<PlayerOnLine*>(rows.at(0));
}

bool PlayerOlDao::insertStep(int step, int seconds) {
  const std::tm now = TimeUtil::currentTime();
  const engine::RefPtr<PlayerOnLine> row = engine::makeRef<PlayerOnLine>();
  row->setId(-1);
  row->setYear(now.tm_year);
  row->setMonth(now.tm_mon);
  row->setDay(now.tm_mday);
  row->setGetIdx(step);
  row->setIsGet(0);
  row->setOnLineTime(seconds);
  // The count of the new step starts now, on top of the `seconds` passed in.
  row->setLoginTime(std::to_string(nowSeconds()));
  const bool saved = database()->saveByAutoIncrement(row.get(), true);
  if (!saved)
    LOG_ERROR("Primary key not auto increase!!! Please Update Table structure.");
  return saved;
}

int PlayerOlDao::need(int step) {
  OnLineRewordsInfo* info = OnLineRewordsInfoDao::getInstance()->getDataById(step);
  return info ? info->getOlTime() : 0;
}

void PlayerOlDao::pay(int step, int olRewords) {
  GoodsDao* goods = GoodsDao::getInstance();
  // Steps 4 and 5 pay diamonds, the others gold.
  if (step != kFirstDiamondStep && step != kLastDiamondStep) {
    goods->addGoods(GoodsDao::kGold, olRewords, true);
    return;
  }
  const int switchValue = SwitchsDao::getInstance()->findOpenListValue(
      step == kFirstDiamondStep ? kStep4Switch : kStep5Switch);
  // With a reward of 20, a switch value of 0 pays 20 and a value of 30 pays 30.
  const int diamonds = switchValue != 0 ? switchValue : olRewords;
  // The gain is reported only when the grant returned something, and with the amount actually
  // chosen above.
  if (!goods->addGoods(GoodsDao::kDiamond, diamonds, true).empty())
    AnalyticsReporter::diamondsGained(kRewardDiamondSource, diamonds);
}
