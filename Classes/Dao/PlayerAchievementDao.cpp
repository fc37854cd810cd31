/*
 * Keeps the achievement rows in memory, grouped into chains by key, and moves them forward as type
 * codes come in. The constructor first fills an empty table and then builds `index_`; from then on
 * the updates, the counts and the show list all work on the row objects held there.
 * `checkAchievement` finds the chain of a code, lets `updateAchievement` change and queue the rows
 * whose type matches, then commits and posts the notification. Memory may therefore be ahead of
 * the save between the queueing and the commit.
 */
#include "Dao/PlayerAchievementDao.h"

#include "Dao/PVPDao.h"
#include "Dao/PlayerBalances.h"
#include "Dao/StageInPlay.h"
#include "Model/Config/AchievementInfo.h"
#include "Model/Data/PlayerAchievement.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/AchievementInfoFinder.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Util/IdNotification.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr int kStageCodeBase = 100000;
constexpr int kEndlessType = 4;
constexpr int kPvpPlaceType = 10;
constexpr int kGoldType = 14;
constexpr int kDiamondType = 15;
// The numbers do not follow the course of a row, which goes from 1 to 0 when it is reached, so
// states are compared for equality and not by size.
constexpr int kInProgress = 1;
constexpr int kClaimable = 0;
constexpr int kClaimed = 2;

// Skins, knives and guns are counted from 1: the player starts with one of each.
[[nodiscard]] bool isClaimable(int isget) {
  return isget == kClaimable;
}

[[nodiscard]] bool isReachedOrClaimed(int isget) {
  return isget == kClaimable || isget == kClaimed;
}

[[nodiscard]] bool startsAtOne(int type) {
  return type == 5 || type == 6 || type == 7;
}

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

}  // namespace

PlayerAchievementDao* PlayerAchievementDao::getInstance() {
  static PlayerAchievementDao* instance = new PlayerAchievementDao();
  return instance;
}

PlayerAchievementDao::PlayerAchievementDao() {
  // The rows have to exist before `buildIndex`, which reads the table once; rows inserted after it
  // would not be in the index.
  createRows();
  buildIndex();
}

// All stages of a chapter share a key: 100203 (chapter 2, stage 3) gives 1002. A code of exactly
// 100000 or less stays as it is.
int PlayerAchievementDao::keyOf(int code) {
  return code > kStageCodeBase ? code / 100 : code;
}

ModelArray PlayerAchievementDao::findAll() {
  return database()->findAll(PlayerAchievement::CLAZZ);
}

ModelArray PlayerAchievementDao::findAllAchievementInfo() {
  return database()->findByPropetries(AchievementInfo::CLAZZ,
                                      "SELECT * FROM AchievementInfo ORDER BY id ASC", false);
}

AchievementInfo* PlayerAchievementDao::findAchievementInfoById(int id) {
  return AchievementInfoFinder::byId(id).recordOrBlank();
}

void PlayerAchievementDao::createRows() {
  // One existing row is enough to skip the filling, so this runs for an empty table and leaves
  // present progress alone.
  if (!findAll().empty())
    return;
  const ModelArray infos = findAllAchievementInfo();
  // All rows in one transaction: one disk sync at first use instead of one per row, and a
  // table that gets either every row or none.
  SaveTransaction transaction;
  bool saved = true;
  for (ModelBase* record : infos) {
    auto* info = static_cast<AchievementInfo*>(record);
    const engine::RefPtr<PlayerAchievement> row = engine::makeRef<PlayerAchievement>();
    row->setId(-1);
    row->getAchievementInfo()->copyWiteOther(info);
    row->setProgress(startsAtOne(info->getAtype()) ? 1 : 0);
    row->setIsget(kInProgress);
    // The save stands left of `&&` so that it still runs for the remaining rows after one has
    // failed.
    saved = database()->saveByAutoIncrement(row.get(), true) && saved;
  }
  // The commit is not tried when a row failed, which leaves the whole transaction unwritten.
  if (!saved || !transaction.commit())
    LOG_ERROR("the achievement rows are not saved; they are made again at the next start");
}

void PlayerAchievementDao::buildIndex() {
  for (ModelBase* record : findAll()) {
    auto* row = static_cast<PlayerAchievement*>(record);
    // `operator[]` creates a chain just as its first row is added, so no chain in the index is
    // empty; `shownRowOf` relies on that.
    index_[keyOf(row->getAchievementInfo()->getAtype())].pushBack(row);
  }
}

// Takes a chain key, not a type code, so callers with a code pass it through `keyOf` first. The
// pointer leads into the index itself.
const ModelArray* PlayerAchievementDao::findAchievementInfoByType(int key) const {
  const auto found = index_.find(key);
  return found == index_.end() ? nullptr : &found->second;
}

void PlayerAchievementDao::checkAchievement(int code, bool commit) {
  const ModelArray* rows = findAchievementInfoByType(keyOf(code));
  if (!rows)
    return;
  bool firstStepReached = false;
  for (ModelBase* record : *rows) {
    auto* row = static_cast<PlayerAchievement*>(record);
    // One chain can hold several types: 100201 and 100203 are both under 1002, and winning one
    // stage must not advance the other.
    if (row->getAchievementInfo()->getAtype() != code)
      continue;
    // `updateAchievement` has to stay on the left: it does the advancing for each matching row,
    // while the index test only picks the kind of notification.
    if (updateAchievement(row) && row->getAchievementInfo()->getIndex() == 1)
      firstStepReached = true;
  }
  // The order matters: the commit is not called while the tutorial holds the queue. A failed
  // commit keeps the advanced rows in memory, and the notification below is still posted.
  if (commit && !database()->writesQueuedBy(DataBaseService::WriteHolder::TUTORIAL) &&
      !database()->commit()) {
    LOG_ERROR("achievement %d: the progress is not saved; it stays queued", code);
  }
  if (firstStepReached) {
    engine::NotificationCenter::getInstance()->postNotification("update_achievement");
  } else {
    IdNotification::post("update_achievement", code);
  }
}

// Any type other than gold and diamonds reads the endless count; `updateAchievement` calls this
// for types 4, 14 and 15.
int PlayerAchievementDao::heldAmount(int type) {
  if (type == kGoldType)
    return PlayerBalances::gold();
  if (type == kDiamondType)
    return PlayerBalances::diamonds();
  return StageInPlay::current().endlessNum();
}

bool PlayerAchievementDao::updateAchievement(PlayerAchievement* row) {
  if (!row || row->getId() < 1)
    return false;
  AchievementInfo* info = row->getAchievementInfo();
  // An achievement record with id -1 or 0 is a blank one. Reached and claimed rows stop here too,
  // so a row that has been reached does not report it a second time.
  if (info->getId() == -1 || info->getId() == 0 || row->getIsget() == kClaimable ||
      row->getIsget() == kClaimed) {
    return false;
  }
  const int type = info->getAtype();
  if (type == kPvpPlaceType) {
    // A place counts down: reached at the target or better.
    row->setProgress(PVPDao::getInstance()->getMyPVPRank());
  } else if (type == kGoldType || type == kDiamondType || type == kEndlessType) {
    const int held = heldAmount(type);
    // Progress keeps the highest amount held, so spending does not lower it: with progress 500,
    // holding 300 changes nothing and holding 800 stores 800.
    if (held <= row->getProgress())
      return false;
    row->setProgress(held);
  } else {
    // The remaining types count events, one step a call: with target 10, progress 9 becomes 10 and
    // the row is reached below.
    if (row->getProgress() >= info->getTarget())
      return false;
    row->setProgress(row->getProgress() + 1);
  }
  bool reached = false;
  // For the PVP place a smaller number is better: with target 10, place 7 is reached and place 12
  // is not. The other types need at least the target.
  const bool atTarget = type == kPvpPlaceType ? row->getProgress() <= info->getTarget()
                                              : row->getProgress() >= info->getTarget();
  if (atTarget) {
    row->setIsget(kClaimable);
    // The stored progress ends exactly at the target: 1200 gold against a target of 1000 is kept
    // as 1000, and place 7 against target 10 as 10.
    row->setProgress(info->getTarget());
    reached = true;
  }
  // This only queues the row; `checkAchievement` commits it. A failure is logged and does not undo
  // the change in memory.
  if (!database()->saveOrUpdate(row, false, false))
    LOG_ERROR("achievement %d: the progress is not queued", static_cast<int>(info->getId()));
  return reached;
}

int PlayerAchievementDao::countRows(bool (*passes)(int isget)) const {
  int count = 0;
  for (const auto& [key, chain] : index_) {
    for (ModelBase* record : chain) {
      if (passes(static_cast<PlayerAchievement*>(record)->getIsget()))
        ++count;
    }
  }
  return count;
}

int PlayerAchievementDao::getCompleteAchievementNum() const {
  return countRows(isReachedOrClaimed);
}

bool PlayerAchievementDao::isAchievementCanReward() const {
  return countRows(isClaimable) > 0;
}

PlayerAchievement* PlayerAchievementDao::shownRowOf(const ModelArray& chain) {
  // The whole chain is searched for a claimable row before one in progress is considered: states
  // 2, 1, 0 show the third row, and 2, 2, 1 also the third.
  for (int wanted : {kClaimable, kInProgress}) {
    for (ModelBase* record : chain) {
      auto* row = static_cast<PlayerAchievement*>(record);
      if (row->getIsget() == wanted)
        return row;
    }
  }
  return static_cast<PlayerAchievement*>(chain.back());
}

ModelArray PlayerAchievementDao::getShowAchievement() const {
  ModelArray shown;
  ModelArray firstStepsInProgress;
  for (const auto& [key, chain] : index_) {
    PlayerAchievement* row = shownRowOf(chain);
    // Chains whose first step is still open are held back and appended at the end. With chain 4 at
    // its open first step, chain 10 claimable and chain 14 at its open second step, the list is
    // 10, 14, 4.
    if (row->getIsget() == kInProgress && row->getAchievementInfo()->getIndex() < 2) {
      firstStepsInProgress.pushBack(row);
    } else {
      shown.pushBack(row);
    }
  }
  shown.pushBack(firstStepsInProgress);
  return shown;
}
