/*
 * Keeps a daily boss fight going without a running simulation: each catch-up reads the last
 * simulated second, works out how much of the window has passed since and applies that many
 * seconds and score steps at once. Hit points, check time and reward mark live in the dictionary,
 * scores in the Rank table, and the player's own row goes through playerRow so that queued damage
 * is seen. The ranking, the reward choice and the mail all build on the place kept in myRank_,
 * which refreshPlace renews. State that must change together is written inside one
 * SaveTransaction.
 */
#include "Dao/WorldBossDao.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "Dao/AnalyticsReporter.h"
#include "Dao/DiamondWallet.h"
#include "Dao/DictionaryDao.h"
#include "Dao/LadderDueWork.h"
#include "Dao/NewsPresenter.h"
#include "Dao/PriceCheck.h"
#include "Dao/RankDao.h"
#include "Dao/SwitchsDao.h"
#include "Dao/WorldBossScores.h"
#include "Model/Config/WorldBossRewardInfo.h"
#include "Model/Data/Rank.h"
#include "Model/Net/Mail.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "Util/TimeUtil.h"
#include "Util/UtilMath.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

// At place 21 the first ten (1 to 10) and the ten just ahead (11 to 20) meet exactly, so one query
// can list everyone ahead. From place 22 on there is a gap between the two groups and they are
// read separately.
constexpr int kCoveredPlaces = 21;
constexpr int kNeighbours = 10;
constexpr float kAnnounceInterval = 300.0f;
constexpr const char* kNoDelayKey = "worldBossMessageTimerNoDelay";

[[nodiscard]] DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

[[nodiscard]] engine::Scheduler* scheduler() {
  return engine::Director::getInstance()->getScheduler();
}

// The opponents of a statement whose last parameter is the player's row id; read past the
// cache, after the ladder's due work.
ModelArray opponents(const std::string& sql, std::vector<SqlValue> values) {
  LadderDueWork::settle();
  values.emplace_back(std::int64_t{RankDao::kPlayerRowId});
  return database()->findByPropetries(Rank::CLAZZ, sql, values, false);
}

// Appends the rows with the places from `firstPlace` on.
void appendPlaced(engine::Vector<Rank*>& list, const ModelArray& rows, int firstPlace) {
  int place = firstPlace;
  for (ModelBase* record : rows) {
    auto* row = static_cast<Rank*>(record);
    row->setWorldBossRank(place++);
    list.pushBack(row);
  }
}

// The sum is made in 64 bits and brought into the int range here: 2147483000 plus 1000 becomes
// 2147483647 instead of wrapping to a negative score.
int cappedScore(std::int64_t score) {
  return static_cast<int>(std::clamp<std::int64_t>(score, 0, INT_MAX));
}

// The reward mail of a reward row, unread and without an id yet.
engine::RefPtr<Mail> rewardMail(const WorldBossRewardInfo& reward) {
  LanguageService* texts = LanguageService::getInstance();
  const engine::RefPtr<Mail> mail = engine::makeRef<Mail>();
  mail->setId(-1);
  mail->setMailContent(texts->getInternationString("world_boss_reward_content"));
  mail->setTitle(texts->getInternationString("world_boss_reward_title"));
  mail->setIsGet(0);
  mail->setTime(static_cast<int>(GameClock::currentSeconds()));
  mail->setGiftId(0);
  mail->setItemId1(reward.getItemId1());
  mail->setItemCount1(reward.getItemCount1());
  mail->setItemId2(reward.getItemId2());
  mail->setItemCount2(reward.getItemCount2());
  mail->setItemId3(reward.getItemId3());
  mail->setItemCount3(reward.getItemCount3());
  mail->setItemId4(reward.getItemId4());
  mail->setItemCount4(reward.getItemCount4());
  return mail;
}

}  // namespace

WorldBossDao* WorldBossDao::getInstance() {
  static WorldBossDao* instance = new WorldBossDao();
  return instance;
}

int WorldBossDao::secondOfDay() {
  const std::tm now = TimeUtil::currentTime();
  return now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec;
}

// Passed on as the write-at-once argument of setValue. While the database is queueing writes this
// is false, so the value joins the queue instead of being written by itself.
bool WorldBossDao::writeNow() {
  return !database()->writesQueued();
}

void WorldBossDao::initWorldBoss() {
  // The catch-up must come first: it may start a new day, which resets the scores and the reward
  // mark that the next two calls read.
  updateWorldBoss();
  getWorldBossRankList();
  // False when no reward is due; a mail that is not saved is logged and offered again.
  static_cast<void>(createPlayerReward());
}

void WorldBossDao::startDayIfDue() {
  // With false the mark is only tested. It is set by the call with true at the end of the chain
  // below, inside the transaction.
  if (!TimeUtil::todayIsDo(kDayKey, false))
    return;
  // The leaderboard first: a day whose keys are not written starts again at the next catch-up.
  if (!WorldBossScores::drawParticipants() || !resetPlayerScore()) {
    LOG_ERROR("the world boss's day did not start: the leaderboard was not written");
    return;
  }
  SaveTransaction transaction;
  // The chain stops at the first refused write and then never reaches the commit, so the day mark
  // cannot be stored without the fresh hit points, cool-down, reward mark and check time.
  const bool saved = dictionary()->setValue(0, kScoreKey, true) &&
                     dictionary()->setValue(kMaxHp, kHpKey, true) &&
                     dictionary()->setValue(0, kCoolDownKey, true) &&
                     dictionary()->setValue(0, kRewardKey, true) &&
                     dictionary()->setValue(0, kCheckTimeKey, true) &&
                     TimeUtil::todayIsDo(kDayKey, true) && transaction.commit();
  if (!saved)
    LOG_ERROR("the world boss's day did not start: its keys were not saved");
}

// The table lags behind a queued row. If the queued record holds 500 and the table still 300,
// adding a hit of 50 to a fresh read would save 350 and lose 200 points. Once the queue has let go
// of the record it is dropped and the table is read again.
Rank* WorldBossDao::playerRow() {
  if (queuedPlayerRow_ && database()->isQueued(queuedPlayerRow_.get()))
    return queuedPlayerRow_.get();
  queuedPlayerRow_.reset();
  return RankDao::getInstance()->findMyRankInfo();
}

bool WorldBossDao::resetPlayerScore() {
  Rank* row = playerRow();
  if (!row)
    return false;
  // A missing player row has nothing to reset and must not hold up the day, unlike an unreadable
  // leaderboard, which answers false above.
  if (row->getId() != RankDao::kPlayerRowId)
    return true;
  row->setWorldBossScore(0);
  return database()->saveOrUpdate(row, true, false);
}

// Before the window opens, `from` is the start time and lies after `now`, so every difference is
// negative and nothing is simulated. After it closes, `now` stays at the end time, so a late call
// still plays out the rest of the window once and later calls add nothing.
void WorldBossDao::updateWorldBoss() {
  startDayIfDue();
  const int now = std::min(secondOfDay(), getWorldBossEndTime());
  const int from = std::max(getWorldBossStartTime(), getLastCheckTime());
  // `from` has to be computed before this line, which overwrites the check time it is based on.
  setLastCheckTime(now);
  hp_ = dictionary()->findIntValue(kHpKey);
  if (hp_ > 0 && now - from > 0)
    autoCostWorldBossHp(now - from);
  // Counts the multiples of 300 passed, not the elapsed time divided by 300. From second 43290 to
  // 43510 is only 220 seconds but passes 43500, so it gives 145 - 144 = 1 step. Frequent short
  // catch-ups therefore add up to the same steps as one long one.
  const int scoreSteps = now / kScoreStepSeconds - from / kScoreStepSeconds;
  // hp_ is tested again because the hits just applied may have finished the boss; the opponents
  // then gain nothing for this stretch.
  if (hp_ > 0 && scoreSteps > 0)
    autoAddNpcWorldBossScore(scoreSteps);
  const int keepPaceSteps = now / kKeepPaceStepSeconds - from / kKeepPaceStepSeconds;
  if (hp_ > 0 && keepPaceSteps > 0)
    autoAddNpcWorldBossScoreAgain(keepPaceSteps);
}

void WorldBossDao::autoCostWorldBossHp(int seconds) {
  // One draw per second, upper bound first and exclusive. An hour costs between 21600000 and
  // 36000000 hit points. The result may fall below 0, which is why the callers test for hp_ > 0;
  // it is stored once after the loop.
  for (int second = 0; second < seconds; ++second) hp_ -= UtilMath::getRandNumber(10001, 6000);
  storeHp();
}

void WorldBossDao::storeHp() {
  if (!dictionary()->setValue(hp_, kHpKey, writeNow()))
    LOG_ERROR("the world boss's hit points %lld are not saved", static_cast<long long>(hp_));
}

void WorldBossDao::autoAddNpcWorldBossScore(int steps) {
  if (!WorldBossScores::addStepScores(steps))
    LOG_ERROR("the world boss's score step is not saved");
}

void WorldBossDao::autoAddNpcWorldBossScoreAgain(int steps) {
  Rank* player = playerRow();
  if (!player)
    return;
  if (!WorldBossScores::addKeepPaceScores(steps, player->getWorldBossScore()))
    LOG_ERROR("the world boss's keep-pace step is not saved");
}

void WorldBossDao::addWorldBossHp(std::int64_t delta) {
  if (delta < 0) {
    Rank* player = playerRow();
    // Without a real player row the score is left alone, but the hit still counts for the fight's
    // damage and the boss's hit points below.
    if (player && player->getId() == RankDao::kPlayerRowId) {
      // Subtracting the negative delta adds the damage: a score of 1000 with delta -250 becomes
      // 1250.
      player->setWorldBossScore(
          cappedScore(static_cast<std::int64_t>(player->getWorldBossScore()) - delta));
      // The save is only queued, so the record is kept for playerRow to find until it has been
      // written.
      if (database()->saveOrUpdate(player, false, false))
        queuedPlayerRow_ = player;
      else
        LOG_ERROR("the player's world boss score is not queued");
    }
    curDamage_ -= delta;
  }
  // Starts from the stored value and not from hp_, which is still 0 when no catch-up has run yet.
  hp_ = dictionary()->findIntValue(kHpKey) + delta;
  storeHp();
}

// Equal scores count as ahead. Against participants at 900, 700 and 500, a score of 700 gets place
// 3.
int WorldBossDao::placeOf(int score) {
  return 1 + database()->findByAggregate(
                 "SELECT count(*) FROM Rank WHERE worldBossValue > 0 AND worldBossScore >= ?",
                 {std::int64_t{score}}, false, true);
}

int WorldBossDao::refreshPlace() {
  Rank* player = playerRow();
  myRank_ = placeOf(player ? player->getWorldBossScore() : 0);
  return myRank_;
}

// Places begin at 1, so 0 means none has been computed. A kept place can be older than the latest
// hits; callers that need the current one call refreshPlace first.
int WorldBossDao::knownPlace() {
  return myRank_ > 0 ? myRank_ : refreshPlace();
}

engine::Vector<Rank*> WorldBossDao::getWorldBossRankList() {
  engine::Vector<Rank*> list;
  Rank* player = playerRow();
  if (!player)
    return list;
  const std::int64_t score = player->getWorldBossScore();
  const int place = refreshPlace();
  player->setWorldBossRank(place);
  if (place <= kCoveredPlaces) {
    appendPlaced(list,
                 opponents("SELECT * FROM Rank WHERE worldBossScore >= ? AND id != ?"
                           " ORDER BY worldBossScore DESC, id ASC",
                           {score}),
                 1);
  } else {
    appendPlaced(list,
                 opponents("SELECT * FROM Rank WHERE id != ? ORDER BY worldBossScore DESC, id ASC"
                           " LIMIT 10",
                           {}),
                 1);
    // The nearest ahead come first from the query; the list shows them farthest first.
    const ModelArray ahead = opponents(
        "SELECT * FROM Rank WHERE worldBossScore >= ? AND id != ?"
        " ORDER BY worldBossScore ASC, id DESC LIMIT 10",
        {score});
    // The nearest opponent is at index 0 and gets place - 1. For a player at place 40 the loop
    // runs from index 9 (place 30) down to index 0 (place 39). The signed index lets it end below
    // 0 and skip an empty result.
    for (std::ptrdiff_t k = ahead.size() - 1; k >= 0; --k) {
      auto* row = static_cast<Rank*>(ahead.at(k));
      row->setWorldBossRank(place - 1 - static_cast<int>(k));
      list.pushBack(row);
    }
  }
  // The player goes between the two groups. Those ahead were read with >= and those behind with <,
  // so an opponent with an equal score appears ahead and not a second time behind.
  list.pushBack(player);
  appendPlaced(list,
               opponents("SELECT * FROM Rank WHERE worldBossScore < ? AND id != ?"
                         " ORDER BY worldBossScore DESC, id ASC LIMIT 10",
                         {score}),
               place + 1);
  return list;
}

engine::Vector<WorldBossRewardInfo*> WorldBossDao::getWorldBossRewardInfoByRank() {
  const int place = knownPlace();
  engine::Vector<WorldBossRewardInfo*> rewards;
  WorldBossRewardInfo* covering = nullptr;
  for (ModelBase* record : database()->findAll(WorldBossRewardInfo::CLAZZ)) {
    auto* row = static_cast<WorldBossRewardInfo*>(record);
    if (row->getTarget() < place)
      rewards.pushBack(row);
    else
      covering = row;
  }
  if (covering)
    rewards.insert(0, covering);
  return rewards;
}

bool WorldBossDao::isCanReward() {
  if (dictionary()->findIntValue(kRewardKey) != 0)
    return false;
  const engine::Vector<WorldBossRewardInfo*> rewards = getWorldBossRewardInfoByRank();
  // The first entry covers the place only if some row does. With a highest bound of 100 and place
  // 500 the list starts with a row that is too low, and this test turns it down.
  return !rewards.empty() && rewards.at(0)->getTarget() >= knownPlace();
}

bool WorldBossDao::createPlayerReward() {
  // Renews the kept place first, so that isCanReward and the reward list below judge by the same
  // current place.
  refreshPlace();
  if (secondOfDay() < getWorldBossEndTime() || !isCanReward())
    return false;
  // Entry 0 exists and covers the place, because isCanReward has just checked the same list.
  const engine::Vector<WorldBossRewardInfo*> rewards = getWorldBossRewardInfoByRank();
  const engine::RefPtr<Mail> mail = rewardMail(*rewards.at(0));
  // The mark and the mail together: never a mark without its mail, never a second mail.
  SaveTransaction transaction;
  const bool saved = dictionary()->setValue(1, kRewardKey, true) &&
                     database()->saveByAutoIncrement(mail.get(), true) && transaction.commit();
  if (!saved)
    LOG_ERROR("the world boss reward mail is not saved; it is offered again");
  return saved;
}

int WorldBossDao::getWorldBossStartTime() {
  return SwitchsDao::getInstance()->getSwitchValueById(kStartSwitchId);
}

int WorldBossDao::getWorldBossEndTime() {
  return SwitchsDao::getInstance()->getSwitchValueById(kEndSwitchId);
}

bool WorldBossDao::isOpenWorldBoss() {
  return secondOfDay() >= getWorldBossStartTime() - kAnnounceSeconds;
}

void WorldBossDao::setLastCheckTime(int second) {
  if (!dictionary()->setValue(second, kCheckTimeKey, writeNow()))
    LOG_ERROR("the world boss's check time %d is not saved", second);
}

int WorldBossDao::getLastCheckTime() {
  return dictionary()->findIntValue(kCheckTimeKey);
}

bool WorldBossDao::cleanCD(int amount) {
  DiamondWallet* wallet = DiamondWallet::registered();
  // The amount is the change to the balance, so -20 costs 20 and 0 is free. The price check comes
  // last since it may show the shortage message.
  if (amount >= 1 || !wallet || !PriceCheck::diamondsCover(-amount, true))
    return false;
  SaveTransaction transaction;
  if (!dictionary()->setValue(0, kCoolDownKey, true)) {
    LOG_ERROR("the world boss cool-down is not cleared; nothing is paid");
    return false;
  }
  if (!wallet->add(amount, true))
    return false;  // the wallet logged it; leaving the scope restores the cool-down
  if (!transaction.commit()) {
    // The wallet already took the spend before the commit failed; reloading brings its balance
    // back in line with what is stored.
    wallet->reload();
    LOG_ERROR("the world boss cool-down and its price are not saved");
    return false;
  }
  // Reported only after the commit, so a spend that was not saved is never counted.
  AnalyticsReporter::diamondsSpent(kCoolDownSpendReason, amount);
  return true;
}

void WorldBossDao::closeWorldBossMessage() {
  if (!messageSwitch_)
    return;
  messageSwitch_ = false;
  scheduler()->unschedule(SCHEDULE_SELECTOR(WorldBossDao::worldBossMessageTimer), this);
}

void WorldBossDao::checkWorldBossMessage() {
  if (!messageSwitch_)
    return;
  const int now = secondOfDay();
  const int start = getWorldBossStartTime();
  // For a start at second 43200 the announcement runs from 41400 up to and including 43199.
  if (now < start - kAnnounceSeconds || now >= start) {
    closeWorldBossMessage();
    return;
  }
  // A repeated scene switch must not announce again or restart the running interval.
  if (scheduler()->isScheduled(SCHEDULE_SELECTOR(WorldBossDao::worldBossMessageTimer), this))
    return;
  // The one-shot with no delay makes the immediate announcement, and the repeating timer makes
  // those that follow. Its own key keeps the two apart.
  scheduler()->scheduleOnce([this](float dt) { worldBossMessageTimerNoDelay(dt); }, this, 0.0f,
                            kNoDelayKey);
  scheduler()->schedule(SCHEDULE_SELECTOR(WorldBossDao::worldBossMessageTimer), this,
                        kAnnounceInterval, false);
}

void WorldBossDao::worldBossMessageTimer(float) {
  if (!messageSwitch_)
    return;
  // Whole minutes only: 1799 seconds before the start gives 29, while 59 seconds gives 0 and ends
  // the announcement instead of showing it.
  const int minutes = std::abs(secondOfDay() - getWorldBossStartTime()) / 60;
  if (minutes == 0)
    closeWorldBossMessage();
  else
    NewsPresenter::announce(NewsPresenter::kWorldBossStarts, minutes);
}

void WorldBossDao::worldBossMessageTimerNoDelay(float dt) {
  worldBossMessageTimer(dt);
}
