/*
 * Grants the arena's daily reward and decides when it can be taken again. The state is a claimed
 * flag and a claim date in the save dictionary: a claim writes both together with the goods in one
 * transaction, and the daily checks clear the flag once that date is old enough. Analytics and the
 * caller's map are filled only after the commit, so a refused save shows up in neither.
 */
#include "GameUI/Layer/PVP/PvpDailyReward.h"

#include <cstdio>
#include <string>

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/PVPDao.h"
#include "GameUI/Layer/PVP/PvpChallengeCounts.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "Model/Config/PVPRewardInfo.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"

namespace pvp_daily_reward {

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
// The source under which the reward's diamonds are reported.
constexpr int kRewardDiamondSource = 7;

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
};

// The claim's date, or false when the key holds none (an empty or unreadable text).
bool claimDate(Date& date) {
  const std::string text = DictionaryDao::getInstance()->findStringValue(kClaimDateKey);
  char end = 0;
  // The trailing %c catches leftover text: "124,4,9" converts three values and passes, "124,4,9x"
  // converts four and is refused, and an empty text converts none.
  return std::sscanf(text.c_str(), "%d,%d,%d%c", &date.year, &date.month, &date.day, &end) == 3;
}

// The fields go out just as the clock gives them, with no offset added. reopenAfterADay compares
// them with fields of the same form, so both sides must change together.
std::string dateText(const std::tm& now) {
  return std::to_string(now.tm_year) + "," + std::to_string(now.tm_mon) + "," +
         std::to_string(now.tm_mday);
}

void reopenAfterADay() {
  Date last;
  if (!isClaimed() || !claimDate(last))
    return;
  const std::tm now = TimeUtil::currentTime();
  const int days = TimeUtil::daysBetween2Date(last.year, last.month, last.day, now.tm_year,
                                              now.tm_mon, now.tm_mday);
  // Claimed on the 9th, the reward stays closed on the 10th at 8:59, opens that day at 9:00, and
  // on the 11th opens at any hour.
  if (days > 1 || (days == 1 && now.tm_hour >= kRewardHour)) {
    if (!DictionaryDao::getInstance()->setValue(0, kClaimedKey, true))
      LOG_ERROR("pvp: the new day's reward is not opened");
  }
}

std::map<int, int> grantGoods(const PVPRewardInfo& reward) {
  std::map<int, int> granted;
  for (int item = 0; item < kRewardItems; ++item) {
    // Counts are summed per id because two items may credit the same goods: 50 and 30 of one id
    // become 80.
    for (const auto& [id, count] : GoodsDao::getInstance()->addGoods(
             reward.getItemId(item), reward.getItemCount(item), false))
      granted[id] += count;
  }
  return granted;
}

void report(const PVPRewardInfo& reward, const std::map<int, int>& granted) {
  const auto diamonds = granted.find(GoodsDao::kDiamond);
  if (diamonds != granted.end())
    JniService::onEventDiamondByOther(kRewardDiamondSource, diamonds->second);
  JniService::onEventOneByOne(analytics_event::kLadderReward, "pvp_receive",
                              std::to_string(reward.getId()), "", "");
}

}  // namespace

bool isClaimed() {
  return DictionaryDao::getInstance()->findIntValue(kClaimedKey) != 0;
}

// At 07:30:15 this gives 32400 - 25200 - 1800 - 15 = 5385. From 9 o'clock on, `now` only picks the
// branch, and getSecTime stands for the rest of the current day.
int secondsUntilNextReward(const std::tm& now) {
  const int rewardSecond = kRewardHour * kSecondsPerHour;
  if (now.tm_hour < kRewardHour)
    return rewardSecond - kSecondsPerHour * now.tm_hour - kSecondsPerMinute * now.tm_min -
           now.tm_sec;
  return TimeUtil::getSecTime() + rewardSecond;
}

PVPRewardInfo* rewardOf(int place) {
  return PVPDao::getInstance()->getPVPRewardInfoByRank(place);
}

void runDailyChecks() {
  // The time is set first because the reopening check below reads the current date and hour.
  UiService::getInstance()->setTimeNetSuccess();
  reopenAfterADay();
  pvp_challenge_counts::resetOncePerDay();
}

bool countDown(int& seconds) {
  // A count of 1 drops to 0 and runs the checks in the same call. A count already at 0 runs them
  // again on each call, so the caller has to set a new one.
  if (seconds > 0)
    --seconds;
  if (seconds > 0)
    return true;
  runDailyChecks();
  return false;
}

Claim claim(int place, std::map<int, int>& granted) {
  if (isClaimed())
    return Claim::kAlreadyClaimed;
  // The tier is looked up before anything is written, so a place without one leaves the flag at 0.
  PVPRewardInfo* reward = rewardOf(place);
  if (!reward) {
    LOG_WARNING("pvp: place %d has no daily reward; nothing is claimed", place);
    return Claim::kNoReward;
  }
  UiService::getInstance()->setTimeNetSuccess();
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  std::map<int, int> goods;
  bool saved = false;
  {
    // The inner scope ends the transaction before the failure branch below reloads the player;
    // without a commit, leaving it undoes the flag, the date and the goods.
    SaveTransaction step;
    saved = dictionary->setValue(1, kClaimedKey, true) &&
            dictionary->setValue(dateText(TimeUtil::currentTime()), kClaimDateKey, true);
    if (saved) {
      goods = grantGoods(*reward);
      saved = step.commit();
    }
  }
  if (!saved) {
    // The file was rolled back; the balances held in memory follow it again.
    PlayerService::getInstance()->init();
    LOG_ERROR("pvp: the daily reward of place %d is not saved; nothing is granted", place);
    return Claim::kNotSaved;
  }
  report(*reward, goods);
  granted = std::move(goods);
  return Claim::kClaimed;
}

Claim claimShowingGoods(int place) {
  std::map<int, int> granted;
  const Claim result = claim(place, granted);
  if (result != Claim::kClaimed)
    return result;
  // A successful claim has already found a tier for this place, so the pointer is used without a
  // null check.
  const PVPRewardInfo* reward = rewardOf(place);
  GetDialog::showGetDialog(reward->getItemId(0), reward->getItemCount(0), reward->getItemId(1),
                           reward->getItemCount(1), reward->getItemId(2), reward->getItemCount(2),
                           0, 0);
  return result;
}

}  // namespace pvp_daily_reward
