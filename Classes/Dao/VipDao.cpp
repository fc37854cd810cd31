/*
 * Derives the VIP level from the stored purchase total and, from that level, the bonuses, the
 * unclaimed rewards and the daily VIP-boss challenges. The level is not stored here:
 * findMyVipLevel works it out at each call, so a changed total takes effect at the next question.
 * Challenges live in one row per day, which findDekaronCount opens and dekaronBoss counts down. A
 * day's row is written before its gate is marked, so a failed save can be tried again.
 */
#include "Dao/VipDao.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Model/Config/LanguagePair.h"
#include "Model/Config/VipAttributeInfo.h"
#include "Model/Config/VipInfo.h"
#include "Model/Data/VipDekaronCount.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Util/DateString.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/RefPtr.h"

namespace {

// Of all levels whose threshold is covered, the highest wins. With thresholds of 10, 50 and 100
// for levels 1, 2 and 3, a total of 60 covers the first two and gives level 2.
constexpr const char* kLevelByCN =
    "SELECT * FROM VipInfo WHERE needCN <= ? ORDER BY viplvl DESC LIMIT 1";
constexpr const char* kLevelByEN =
    "SELECT * FROM VipInfo WHERE needEN <= ? ORDER BY viplvl DESC LIMIT 1";
constexpr const char* kDayRows =
    "SELECT * FROM VipDekaronCount WHERE year = ? AND month = ? AND day = ?";
constexpr const char* kFirstRowWithChallenges =
    "SELECT * FROM VipDekaronCount WHERE dCount > 0 ORDER BY id LIMIT 1";

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

// A date with any part at 0 or below counts as unknown; callers then work without a day's row.
[[nodiscard]] bool isKnown(const DateString& date) {
  return date.getYear() > 0 && date.getMonth() > 0 && date.getDay() > 0;
}

ModelArray dayRows(const DateString& date) {
  return database()->findByPropetries(
      VipDekaronCount::CLAZZ, kDayRows,
      {std::int64_t{date.getYear()}, std::int64_t{date.getMonth()}, std::int64_t{date.getDay()}},
      false);
}

[[nodiscard]] VipDekaronCount* firstRowWithChallenges() {
  const ModelArray rows =
      database()->findByPropetries(VipDekaronCount::CLAZZ, kFirstRowWithChallenges, false);
  return rows.empty() ? nullptr : static_cast<VipDekaronCount*>(rows.at(0));
}

// Level 3 gives "vip3get", the dictionary key whose value stays 0 until that level's reward is
// claimed.
std::string rewardKey(int level) {
  return "vip" + std::to_string(level) + "get";
}

}  // namespace

VipDao* VipDao::getInstance() {
  static VipDao* instance = new VipDao();
  return instance;
}

// Levels and bonuses ----------------------------------------------------------------------

int VipDao::findMyVipLevel() {
  // The two statements differ only in the threshold column, so the same total can give another
  // level under another language setting.
  const char* sql = LanguagePair::usesFirstColumn() ? kLevelByCN : kLevelByEN;
  const ModelArray rows =
      database()->findByPropetries(VipInfo::CLAZZ, sql, {std::int64_t{nowGem()}}, false);
  if (rows.empty())
    return 0;
  return static_cast<VipInfo*>(rows.at(0))->getVipLvL();
}

VipInfo* VipDao::findByLvL(int level) {
  const ModelArray rows = database()->findByPropetries(
      VipInfo::CLAZZ, "SELECT * FROM VipInfo WHERE viplvl = ?", {std::int64_t{level}}, true);
  return rows.empty() ? nullptr : static_cast<VipInfo*>(rows.at(0));
}

VipInfo* VipDao::lastRow() {
  const ModelArray rows = database()->findByPropetries(
      VipInfo::CLAZZ, "SELECT * FROM VipInfo ORDER BY id DESC LIMIT 1", true);
  return rows.empty() ? nullptr : static_cast<VipInfo*>(rows.at(0));
}

// Answers the total that the next level needs. Past the last level with a next row, or when that
// row is not found, the table's last row answers instead; 0 is left for a table without rows.
int VipDao::needSumGem() {
  const int level = findMyVipLevel();
  VipInfo* next = level > kHighestLevelWithNextRow ? nullptr : findByLvL(level + 1);
  if (!next)
    next = lastRow();
  return next ? next->getNeedNum() : 0;
}

int VipDao::nowGem() {
  // A stored total beyond the int range (or not a number) must not make the level undefined.
  return engine::clampToInt(
      static_cast<double>(DictionaryDao::getInstance()->findFloatValue("BuyCount")));
}

int VipDao::findAttributeById(int attribute) {
  const ModelArray rows = database()->findByPropetries(
      VipAttributeInfo::CLAZZ, "SELECT * FROM VipAttributeInfo WHERE vipId = ? AND attribute = ?",
      {std::int64_t{findMyVipLevel()}, std::int64_t{attribute}}, true);
  return rows.empty() ? 0 : static_cast<VipAttributeInfo*>(rows.at(0))->getAttributeValue();
}

// Level rewards ---------------------------------------------------------------------------

int VipDao::canGetRewordsCount() {
  const int level = findMyVipLevel();
  int unclaimed = 0;
  // Counts from 1, so a player at level 0 has nothing to claim.
  for (int i = 1; i <= level; ++i) {
    if (DictionaryDao::getInstance()->findIntValue(rewardKey(i)) == 0)
      ++unclaimed;
  }
  return unclaimed;
}

bool VipDao::isVipCanReward() {
  const int level = findMyVipLevel();
  // The same test as in canGetRewordsCount, but it stops at the first unclaimed level.
  for (int i = 1; i <= level; ++i) {
    if (DictionaryDao::getInstance()->findIntValue(rewardKey(i)) == 0)
      return true;
  }
  return false;
}

// VIP-boss challenges ---------------------------------------------------------------------

int VipDao::freeChallengesPerDay() {
  // The division drops any fraction, so a bonus smaller than kChallengeScale gives no free
  // challenge.
  return findAttributeById(kFreeChallengesAttribute) / kChallengeScale;
}

VipDekaronCount* VipDao::dayRow(const DateString& date) {
  const ModelArray rows = dayRows(date);
  return rows.empty() ? nullptr : static_cast<VipDekaronCount*>(rows.at(0));
}

// The allowance is worked out here from the present VIP level, so a new total must be stored
// before this is called.
bool VipDao::addDayRow(const DateString& date) {
  const engine::RefPtr<VipDekaronCount> row = engine::makeRef<VipDekaronCount>();
  row->setId(-1);
  row->setYear(date.getYear());
  row->setMonth(date.getMonth());
  row->setDay(date.getDay());
  row->setDCount(freeChallengesPerDay());
  return database()->saveByAutoIncrement(row.get(), true);
}

void VipDao::openDay(const DateString& today) {
  if (!TimeUtil::todayIsDo(kDekaronGateKey, false))
    return;
  // A day that has its row already (the gate's mark was lost) is not opened twice.
  if (!dayRow(today)) {
    // Clearing the earlier row and adding today's belong together: kept alone, the first would
    // take challenges away without giving the new day's.
    SaveTransaction transaction;
    bool saved = true;
    if (VipDekaronCount* earlier = firstRowWithChallenges()) {
      // Unused challenges do not carry over. They would also be added to today's in the sum that
      // findDekaronCount answers when the date is unknown.
      earlier->setDCount(0);
      saved = database()->saveOrUpdate(earlier, true, true);
    }
    // After a failed clearing no row is added, and the gate stays unmarked, so the next call tries
    // again.
    saved = saved && addDayRow(today);
    if (!saved || !transaction.commit()) {
      LOG_ERROR("the VIP boss challenges of %s are not saved; the day opens at the next look",
                today.getText().c_str());
      return;
    }
  }
  // Marks the day; a mark that is not saved is logged, and the day's row above keeps the day
  // from being opened twice.
  static_cast<void>(TimeUtil::todayIsDo(kDekaronGateKey, true));
}

int VipDao::findDekaronCount() {
  const DateString today = TimeUtil::gameDate();
  if (!isKnown(today))
    return database()->findByAggregate("SELECT SUM(dCount) FROM VipDekaronCount", false, false);
  // Must come before the row is read, since on the first look of a day this is what creates it.
  openDay(today);
  const VipDekaronCount* row = dayRow(today);
  return row ? row->getDCount() : 0;
}

// Does not open the day itself: with a known date the row must exist already, normally through
// findDekaronCount. The count is not held at 0, and on a known date it goes negative as further
// challenges are made; dekaronNeedDiamond reads its price from that.
bool VipDao::dekaronBoss() {
  const DateString today = TimeUtil::gameDate();
  VipDekaronCount* row = isKnown(today) ? dayRow(today) : firstRowWithChallenges();
  if (!row) {
    LOG_WARNING("no VIP boss challenge row for %s", today.getText().c_str());
    return false;
  }
  const int before = row->getDCount();
  row->setDCount(before - 1);
  if (database()->saveOrUpdate(row, true, true))
    return true;
  // Puts the old count back in the record, so a challenge that was not saved is not counted by
  // later reads of it.
  row->setDCount(before);
  LOG_ERROR("the VIP boss challenge of row %d is not saved", row->getId());
  return false;
}

int VipDao::dekaronNeedDiamond() {
  const int left = findDekaronCount();
  if (left > 0)
    return 0;
  // The price rises by one first price per paid challenge: 0 left costs it once, -1 twice, -2
  // three times, up to kHighestChallengePrice. The product is taken in 64 bits so that a very low
  // count cannot overflow before the limit is applied.
  const std::int64_t price = std::int64_t{kFirstPaidChallengePrice} * (1 - std::int64_t{left});
  return price > kHighestChallengePrice ? kHighestChallengePrice : static_cast<int>(price);
}

// Replaces the day's challenges with the full allowance of the new level; what was left or already
// paid for that day is forgotten. The raised total must be stored first, because addDayRow reads
// the level from it.
bool VipDao::upVipAddDekaron() {
  const DateString today = TimeUtil::currentDate();
  SaveTransaction transaction;
  bool saved = true;
  // The delete stands before `saved` in the condition, so each row is tried even after one has
  // failed.
  for (ModelBase* row : dayRows(today))
    saved = database()->deleteModel(VipDekaronCount::CLAZZ, row) && saved;
  saved = saved && addDayRow(today);
  if (!saved || !transaction.commit()) {
    LOG_ERROR("the VIP boss challenges of the new level are not saved for %s",
              today.getText().c_str());
    return false;
  }
  // As in openDay: the day's row is saved, which alone keeps the day from opening again.
  static_cast<void>(TimeUtil::todayIsDo(kDekaronGateKey, true));
  return true;
}
