/*
 * Keeps the day's PVP challenge counts: how many are used, how many sets were bought, and what the
 * next set costs. The counts live in the dictionary and are read afresh for each purchase, so
 * callers hold only snapshots.
 */
#include "GameUI/Layer/PVP/PvpChallengeCounts.h"

#include <algorithm>

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/DictionaryDao.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"

namespace pvp_challenge_counts {

namespace {

// The reason under which the diamonds of a new set are reported.
constexpr int kSetDiamondReason = 795000;

}  // namespace

// The limit comes from the configuration lookup, the other two from the saved values that `buySet`
// and `resetOncePerDay` write.
Counts read() {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  Counts counts;
  counts.limit = dictionary->findInfoIntValue(kLimitKey);
  counts.used = dictionary->findIntValue(kUsedKey);
  counts.bought = dictionary->findIntValue(kBoughtKey);
  return counts;
}

// Never negative: a limit of 5 with 7 used gives 0.
int freeLeft(const Counts& counts) {
  return std::max(0, counts.limit - counts.used);
}

// Each set bought raises the price by one step up to the cap: the first costs one step, the third
// (`bought` 2) three. A negative count is treated as 0.
int setPrice(int bought) {
  return std::min(kMostSetPrice, kSetPriceStep + kSetPriceStep * std::max(0, bought));
}

Purchase buySet() {
  const Counts counts = read();
  const int price = setPrice(counts.bought);
  PlayerService* player = PlayerService::getInstance();
  if (!player->isMoreDiamond(-price, true))
    return Purchase::kTooFewDiamonds;
  const int diamondsBefore = player->getDiamond();
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  SaveTransaction step;
  // The chain stops at the first failure and commits last, so payment, cleared use and raised
  // count are saved together or not at all.
  const bool saved = player->addDiamond(-price, true) && dictionary->setValue(0, kUsedKey, true) &&
                     dictionary->setValue(counts.bought + 1, kBoughtKey, true) && step.commit();
  if (!saved) {
    // The file was rolled back; the balance held in memory follows it.
    player->setDiamond(diamondsBefore);
    LOG_ERROR("pvp: the new set of challenges for %d diamonds is not saved", price);
    return Purchase::kNotSaved;
  }
  // Reported only after the commit, so a failed purchase is not counted.
  JniService::onEventDiamondByCost(kSetDiamondReason, price);
  JniService::onEventOneByOne(analytics_event::kLadderReset, "pvp_reset_time", "0", "", "");
  return Purchase::kBought;
}

void resetOncePerDay() {
  if (!TimeUtil::todayIsDo(kResetDayKey, false))
    return;
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  if (!dictionary->setValue(0, kUsedKey, true) || !dictionary->setValue(0, kBoughtKey, true)) {
    LOG_ERROR("pvp: the day's challenge counts are not reset; the next visit tries again");
    return;
  }
  // Marked only once the counts are reset, so a refused reset is tried again.
  static_cast<void>(TimeUtil::todayIsDo(kResetDayKey, true));
}

}  // namespace pvp_challenge_counts
