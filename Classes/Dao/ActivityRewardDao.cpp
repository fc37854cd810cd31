/*
 * Keeps the state of the activity chests in step with the points and draws they count, and pays
 * out a chest when it is claimed. Counts live outside the chest rows, in the goods and in the save
 * dictionary; restate compares them with each chest's target and writes the states that changed.
 * The daily refresh empties the counts first and then re-checks the task chests, while new
 * roulette draws are stored first and then re-check the roulette chests. A claim goes the other
 * way: its state is saved before goods are added, so a failed write can never pay.
 */
#include "Dao/ActivityRewardDao.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include "Dao/AnalyticsReporter.h"
#include "Dao/AnalyticsVocabulary.h"
#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/GoodsPresenter.h"
#include "Model/Config/ActivityRewardInfo.h"
#include "Model/Data/PlayerActive.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/PlayerActiveFinder.h"
#include "Util/DateString.h"
#include "Util/TimeUtil.h"
#include "Util/UtilMath.h"
#include "engine/base/Log.h"

namespace {

// Types 1 to 5 count daily points and 6 to 99 weekly points; from kFirstRouletteType on, a chest
// belongs to the roulette.
constexpr int kFirstWeeklyType = 6;
constexpr int kFirstRouletteType = 100;
// These three states are stored in the save, and the count queries below spell the claimable one
// out as 1, so the numbers cannot change on their own.
constexpr int kBelowTarget = 0;
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;
constexpr int kChanceItem = 4;
constexpr int kChanceScale = 10000;
// The sources under which a claimed chest's diamonds are reported.
constexpr int kTaskDiamondSource = 3;
constexpr int kOtherDiamondSource = 9;
// TimeUtil::dayInWeek numbers the days from Monday 1 to Sunday 7, unlike tm_wday, where Sunday is
// 0.
constexpr int kMonday = 1;
constexpr int kSunday = 7;
constexpr int64_t kSecondsPerDay = 86400;
const char* const kRouletteDraws = "roulette_num";
const char* const kLastLogin = "last_login_time";
const char* const kDailyMark = "day_activity";

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

[[nodiscard]] DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

int chests(const char* sql) {
  return database()->findByAggregate(sql, {}, false, false);
}

// Picks the point goods by chest type: type 5 still reads the daily points, type 6 already the
// weekly ones.
int pointsOf(PlayerActive* chest) {
  const bool daily = chest->getActivityRewardInfo()->getType() < kFirstWeeklyType;
  return GoodsDao::getInstance()->getPlayerPropsNumById(daily ? GoodsDao::kDailyActivity
                                                              : GoodsDao::kWeeklyActivity);
}

// The chest is not needed, since all roulette chests share one count; the parameter is there to
// fit restate's countOf.
int rouletteDraws(PlayerActive*) {
  return dictionary()->findIntValue(kRouletteDraws);
}

// A date as one number that orders like the date: YYYYMMDD.
int dayNumber(int year, int month, int day) {
  // The month's factor of 100 leaves room for every day: 31 January ends in 131 and 1 February in
  // 201, so the order holds across months.
  return year * 10000 + month * 100 + day;
}

}  // namespace

ActivityRewardDao* ActivityRewardDao::getInstance() {
  static ActivityRewardDao* instance = new ActivityRewardDao();
  return instance;
}

// Splits the kinds by the info row's id, while getActivityReward splits them by the info's type.
// The configuration must therefore keep both below 100 for task chests and both at 100 or above
// for roulette chests.
ModelArray ActivityRewardDao::getPlayerTaskActiveReward() {
  return database()->findByPropetries(
      PlayerActive::CLAZZ, "SELECT * FROM PlayerActive WHERE activityRewardInfo_id < 100", false);
}

ModelArray ActivityRewardDao::getPlayerRouletteActiveReward() {
  return database()->findByPropetries(
      PlayerActive::CLAZZ, "SELECT * FROM PlayerActive WHERE activityRewardInfo_id >= 100", false);
}

// Answers from the stored state and compares no counts, so it is as current as the last restate or
// claim.
bool ActivityRewardDao::isTaskActivityCanReward() {
  return chests(
             "SELECT count(*) FROM PlayerActive WHERE activityRewardInfo_id < 100 AND "
             "state = 1") > 0;
}

bool ActivityRewardDao::isRouletteActivityCanReward() {
  return chests(
             "SELECT count(*) FROM PlayerActive WHERE activityRewardInfo_id >= 100 AND "
             "state = 1") > 0;
}

bool ActivityRewardDao::restate(const ModelArray& rows, int (*countOf)(PlayerActive* chest)) {
  bool saved = true;
  for (ModelBase* record : rows) {
    auto* chest = static_cast<PlayerActive*>(record);
    // Reaching the target exactly is enough: with a target of 20, a count of 20 opens the chest
    // and 19 does not.
    const bool reached = countOf(chest) >= chest->getActivityRewardInfo()->getTarget();
    int state = chest->getState();
    if (state == kBelowTarget && reached) {
      state = kClaimable;
    } else if (state != kBelowTarget && !reached) {
      // Applies to claimable and claimed chests alike. A claimed chest whose count was reset from
      // 20 to 0 returns to the start and can be earned again, while an unclaimed one loses its
      // reward.
      state = kBelowTarget;
    }
    if (state == chest->getState())
      continue;
    chest->setState(state);
    // With false as the second argument the row is queued for the one commit after the loop; a
    // claim passes true to write at once.
    if (!database()->saveOrUpdate(chest, false, true)) {
      LOG_ERROR("activity chest %d: its new state %d is not saved", chest->getId(), state);
      saved = false;
    }
  }
  // Runs even after a refused row, so that the other chests' new states still reach the save.
  if (!database()->commit()) {
    LOG_ERROR("the activity chests' states are not all saved; the rest stay queued");
    saved = false;
  }
  return saved;
}

void ActivityRewardDao::checkPlayerTaskActive() {
  // A refused state is logged by restate and tried again on the next check.
  static_cast<void>(restate(getPlayerTaskActiveReward(), pointsOf));
}

bool ActivityRewardDao::addPlayerRouletteActive(int draws) {
  const int total = dictionary()->findIntValue(kRouletteDraws) + draws;
  // The total has to be stored before restate, because rouletteDraws reads it back from this key:
  // 7 stored and 3 new draws make the chests compare with 10. If the write is refused, the chests
  // are left as they were.
  if (!dictionary()->setValue(total, kRouletteDraws, true)) {
    LOG_ERROR("the roulette draws (%d) are not saved", total);
    return false;
  }
  return restate(getPlayerRouletteActiveReward(), rouletteDraws);
}

// Removes goods by adding the negative of what is held, so 35 points become 35 - 35 = 0.
void ActivityRewardDao::clearPoints(int goodsId) {
  const int held = GoodsDao::getInstance()->getPlayerPropsNumById(goodsId);
  if (held > 0)
    GoodsDao::getInstance()->addGoods(goodsId, -held, false);
}

// From a Saturday to the following Monday the loop meets Sunday and answers true; from a Monday to
// that week's Sunday it reaches today first and answers false. A start on Sunday counts once today
// is later. Seven days in a row contain a Sunday, so the loop ends within seven passes.
bool ActivityRewardDao::weekPassedSince(int64_t since) {
  const DateString today = TimeUtil::gameDate();
  const int todayNumber = dayNumber(today.getYear(), today.getMonth(), today.getDay());
  // Day by day from the day of `since` up to today: a Sunday on the way (today excluded) ends a
  // week. A time after today (a clock set back) has passed no week.
  for (int64_t moment = since;; moment += kSecondsPerDay) {
    // The fields are compared with numbers built from DateString, so currentNetTime must count
    // years and months the same way DateString does.
    const std::tm day = TimeUtil::currentNetTime(moment);
    const int number = dayNumber(day.tm_year, day.tm_mon, day.tm_mday);
    if (number >= todayNumber)
      return false;
    if (TimeUtil::dayInWeek(day.tm_year, day.tm_mon, day.tm_mday) == kSunday)
      return true;
  }
}

void ActivityRewardDao::refreshActiveReward() {
  if (!TimeUtil::todayIsDo(kDailyMark, true))
    return;
  clearPoints(GoodsDao::kDailyActivity);
  // strtoll yields 0 for an empty or non-numeric text, so a save without a login time takes the
  // first-login path below.
  const int64_t lastLogin =
      std::strtoll(dictionary()->findStringValue(kLastLogin).c_str(), nullptr, 10);
  if (lastLogin == 0) {
    // Without an earlier time no week can be judged, so the run only stores a starting point.
    // Later runs read the time but do not write it here, since the old value is what
    // weekPassedSince needs.
    if (!dictionary()->setValue(TimeUtil::gameSeconds(), kLastLogin, true))
      LOG_ERROR("the first login time is not saved");
    return;
  }
  if (weekPassedSince(lastLogin)) {
    clearPoints(GoodsDao::kWeeklyActivity);
    if (!dictionary()->setValue(0, kRouletteDraws, true))
      LOG_ERROR("the roulette draws are not reset");
  }
  // Comes after the points are cleared, so the chests are compared with the emptied counts.
  checkPlayerTaskActive();
}

void ActivityRewardDao::getWeekRefreshTime(int& days, int& seconds) {
  const int64_t now = TimeUtil::currentTimeMillis() / 1000;
  int added = 0;
  // The added == 0 test forces at least one step, so that a Monday looks for the next Monday and
  // not for itself: it gives 7 steps and 6 whole days.
  for (std::tm day = TimeUtil::currentNetTime(now);
       added == 0 || TimeUtil::dayInWeek(day.tm_year, day.tm_mon, day.tm_mday) != kMonday;) {
    ++added;
    day = TimeUtil::currentNetTime(now + added * kSecondsPerDay);
  }
  // The last step leads into Monday itself and today's remainder is in seconds, so one is taken
  // off: from Wednesday, Monday is 5 steps away, which leaves 4 whole days.
  days = added - 1;
  seconds = TimeUtil::getSecTime();
}

bool ActivityRewardDao::getActivityReward(PlayerActive* chest) {
  if (!chest || chest->getState() != kClaimable)
    return false;
  // The stored state decides: a row read before an earlier claim of the chest still says 1.
  const PlayerActive* stored = PlayerActiveFinder::byId(chest->getId(), Cache::kSkip).record();
  if (!stored || stored->getState() != kClaimable) {
    LOG_WARNING("activity chest %d is not claimable", chest->getId());
    return false;
  }
  chest->setState(kClaimed);
  if (!database()->saveOrUpdate(chest, true, true)) {
    // Puts the record back to claimable, so that the player can try the same chest again.
    chest->setState(kClaimable);
    LOG_ERROR("activity chest %d: the claim is not saved; nothing is granted", chest->getId());
    return false;
  }
  ActivityRewardInfo* info = chest->getActivityRewardInfo();
  const bool taskChest = info->getType() < kFirstRouletteType;
  std::map<int, int> granted;
  for (int item = 1; item <= kChanceItem; ++item) {
    // An item id of 0 marks an empty slot.
    const int goodsId = info->getItemIdByIndex(item);
    if (goodsId == 0)
      continue;
    // The item is granted when the draw falls below itemId4Pro, so a value of 2500 gives it in
    // about one claim out of four. A roulette chest gives its fourth item without a draw.
    if (item == kChanceItem && taskChest &&
        UtilMath::getRandNumber(kChanceScale, 0) >= info->getItemId4Pro()) {
      continue;
    }
    // Adds up what addGoods reports as given, not what the row lists. Two slots giving 10 and 5 of
    // the same goods are shown as one entry of 15.
    for (const auto& [id, count] :
         GoodsDao::getInstance()->addGoods(goodsId, info->getItemCountByIndex(item), false)) {
      granted[id] += count;
      if (id == GoodsDao::kDiamond)
        AnalyticsReporter::diamondsGained(taskChest ? kTaskDiamondSource : kOtherDiamondSource,
                                          count);
    }
  }
  // The goods are already added at this point; with nothing granted or no presenter, only the
  // display is left out.
  if (!granted.empty() && GoodsPresenter::registered())
    GoodsPresenter::registered()->presentGoodsList(granted);
  if (taskChest)
    AnalyticsReporter::event(analytics_event::kActivityTask, "activity_task",
                             std::to_string(info->getTarget()), "", "");
  return true;
}
