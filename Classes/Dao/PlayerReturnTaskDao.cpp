/*
 * Opens, advances, pays and closes the set of returning-player tasks, whose progress lives in the
 * table rows. `checkReturnTaskOpen` builds the set, `checkReturnTask` moves its rows through
 * `advance` and `save`, and `getTaskReward` claims a row and then tries to close the set. The time
 * of the last online count is the one value kept in memory; the counting and the claim of an
 * online task both move it.
 */
#include "Dao/PlayerReturnTaskDao.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/GoodsPresenter.h"
#include "Model/Config/ReturnTaskInfo.h"
#include "Model/Data/PlayerReturnTask.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Util/GameClock.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr int kRewardSlots = 4;

void post(const char* name) {
  engine::NotificationCenter::getInstance()->postNotification(name);
}

// A save-dictionary time in seconds; 0 when it holds no number. A missing key is not made (the
// read costs no write).
int64_t savedSeconds(const char* key) {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  if (!dictionary->hasKey(key))
    return 0;
  const std::string text = dictionary->findStringValue(key);
  return std::strtoll(text.c_str(), nullptr, 10);
}

int kindOf(const PlayerReturnTask* row) {
  return row->getReturnTaskInfo()->getType();
}

}  // namespace

PlayerReturnTaskDao* PlayerReturnTaskDao::getInstance() {
  static PlayerReturnTaskDao* instance = new PlayerReturnTaskDao();
  return instance;
}

void PlayerReturnTaskDao::checkReturnTaskOpen(int64_t now) {
  const int64_t lastSeen = savedSeconds("return_time");
  if (lastSeen <= 0)
    return;
  const int trigger = DictionaryDao::getInstance()->findInfoIntValue("returnTriggerTime");
  const int64_t absence = now - lastSeen;
  // The trigger itself is enough: with a trigger of 1000 and a last time of 5000, the set opens at
  // 6000 but not at 5999. A clock behind the saved time gives a negative absence and opens
  // nothing.
  if (trigger <= 0 || absence < trigger)
    return;
  SaveTransaction transaction;
  // The chain stops at the first failure, so `commit` is reached only when both the rows and the
  // absence are written. The notifications wait for it, so whoever answers them finds the new set.
  const bool saved = makeTaskRows() &&
                     DictionaryDao::getInstance()->setValue(absence, "lost_time", true) &&
                     transaction.commit();
  if (!saved) {
    LOG_ERROR("the returning-player tasks are not saved");
    return;
  }
  post("update_gift_button");
  post("check_tips");
}

bool PlayerReturnTaskDao::makeTaskRows() {
  DataBaseService* dataBase = DataBaseService::getInstance();
  // Rows of an earlier set go too, with their progress and any reward not yet claimed.
  if (!dataBase->delAll(PlayerReturnTask::CLAZZ, true))
    return false;
  for (ModelBase* record : dataBase->findByPropetries(
           ReturnTaskInfo::CLAZZ, "SELECT * FROM ReturnTaskInfo ORDER BY rowid", true)) {
    auto* info = static_cast<ReturnTaskInfo*>(record);
    auto row = engine::makeRef<PlayerReturnTask>();
    row->setReturnTaskInfo(info);
    row->setNum(0);
    // `checkReturnTask` refuses to advance the coming-back kind, so its row has to start out
    // claimable.
    row->setState(info->getType() == kComeBack ? kClaimable : kInProgress);
    if (!dataBase->saveByAutoIncrement(row.get(), true))
      return false;
  }
  return true;
}

ModelArray PlayerReturnTaskDao::getAllPlayerReturnTask() {
  return DataBaseService::getInstance()->findByPropetries(
      PlayerReturnTask::CLAZZ, "SELECT * FROM PlayerReturnTask ORDER BY id", false);
}

ModelArray PlayerReturnTaskDao::getPlayerReturnTaskByIndex(int index) {
  ModelArray rows;
  for (ModelBase* record : getAllPlayerReturnTask()) {
    auto* row = static_cast<PlayerReturnTask*>(record);
    // The day index belongs to the linked config row, so the filter runs here and not in the SQL.
    if (row->getReturnTaskInfo()->getIndex() == index)
      rows.pushBack(row);
  }
  return rows;
}

bool PlayerReturnTaskDao::isShowReturnTask() {
  return DataBaseService::getInstance()->findByAggregate("SELECT count(*) FROM PlayerReturnTask",
                                                         false, false) > 0;
}

bool PlayerReturnTaskDao::isReturnTaskCanReward(int index) {
  for (ModelBase* record : getAllPlayerReturnTask()) {
    auto* row = static_cast<PlayerReturnTask*>(record);
    if (row->getState() == kClaimable &&
        (index == 0 || row->getReturnTaskInfo()->getIndex() == index))
      return true;
  }
  return false;
}

// Rows of the online kind are worked off one after another in table order, while a win or a kill
// advances every unfinished row of its kind by one. Finishing one of the latter also moves the row
// of kind 6, found in the same pass.
void PlayerReturnTaskDao::checkReturnTask(int kind) {
  if (kind == kComeBack || kind == kOtherTasks)
    return;
  const ModelArray rows = getAllPlayerReturnTask();
  if (rows.empty())
    return;
  int elapsed = 0;
  // Taking the seconds moves the last count to now even when the loop then finds a claimable
  // online row. The time spent waiting for that claim is therefore dropped, not saved up for the
  // next row.
  if (kind == kOnlineTime && !takeOnlineSeconds(elapsed))
    return;
  PlayerReturnTask* otherTasks = nullptr;
  bool completed = false;
  for (ModelBase* record : rows) {
    auto* row = static_cast<PlayerReturnTask*>(record);
    if (kindOf(row) == kOtherTasks)
      otherTasks = row;
    if (kindOf(row) != kind)
      continue;
    if (kind == kOnlineTime) {
      if (row->getState() == kClaimable)
        return;
      // A finished online row is passed over, so the count goes to the next one.
      if (row->getState() != kInProgress)
        continue;
      // What exceeds the target is lost: at 590 of 600, 25 more seconds store 600 and the other 15
      // do not reach the next row.
      if (advance(row, elapsed, kClaimable))
        post("check_tips");
      // A failed write is logged; the row keeps its progress and is written whole again at
      // its next advance.
      static_cast<void>(save(row));
      return;
    }
    if (row->getState() != kInProgress)
      continue;
    // These kinds go straight to done and never become claimable themselves; their completion
    // counts towards the kind 6 row.
    if (advance(row, 1, kDone))
      completed = true;
    // As above: logged, and written whole again with the row's next change.
    static_cast<void>(save(row));
  }
  if (completed && otherTasks && otherTasks->getState() == kInProgress) {
    // One step of a target of one always reaches it: the row becomes claimable.
    static_cast<void>(advance(otherTasks, 1, kClaimable));
    static_cast<void>(save(otherTasks));
  }
}

bool PlayerReturnTaskDao::getTaskReward(PlayerReturnTask* row) {
  if (!row || row->getState() != kClaimable)
    return false;
  ReturnTaskInfo* info = row->getReturnTaskInfo();
  SaveTransaction transaction;
  // The state changes first because `save` writes the row as it stands in memory; the failure
  // branch below has to set it back, or the task would look claimed.
  row->setState(kDone);
  // Adds up what `addGoods` reports as credited, by goods id: two slots that credit 5 and 10 of
  // the same goods are shown once as 15.
  std::map<int, int> granted;
  bool saved = save(row);
  if (saved) {
    for (int slot = 1; slot <= kRewardSlots; ++slot) {
      // Slots are numbered from 1, and a goods id of 0 marks an empty one.
      const int goodsId = info->getItemIdByIndex(slot);
      if (goodsId == 0)
        continue;
      for (const auto& [id, count] :
           GoodsDao::getInstance()->addGoods(goodsId, info->getItemCountByIndex(slot), false))
        granted[id] += count;
    }
    saved = transaction.commit();
  }
  if (!saved) {
    row->setState(kClaimable);
    LOG_ERROR("returning-player task %d: the claim is not saved; nothing is granted", row->getId());
    return false;
  }
  // Restarts the count at the claim, so the wait since the last check is not credited to the next
  // online task.
  if (kindOf(row) == kOnlineTime)
    lastCheckTime_ = GameClock::currentSeconds();
  // Showing comes after the commit and is optional: without a presenter the claim still stands.
  if (GoodsPresenter* presenter = GoodsPresenter::registered(); presenter && !granted.empty())
    presenter->presentGoodsList(granted);
  post("check_tips");
  // The claim is saved either way; false also means tasks are left, and a failed removal is
  // logged and the finished set stays shown with nothing left to claim.
  static_cast<void>(checkReturnTaskClose());
  return true;
}

bool PlayerReturnTaskDao::checkReturnTaskClose() {
  const ModelArray rows = getAllPlayerReturnTask();
  // Without this an empty table would pass the loop as "all done" and post the notification again.
  if (rows.empty())
    return false;
  for (ModelBase* record : rows) {
    if (static_cast<PlayerReturnTask*>(record)->getState() != kDone)
      return false;
  }
  if (!DataBaseService::getInstance()->delAll(PlayerReturnTask::CLAZZ, true)) {
    LOG_ERROR("the finished returning-player tasks are not removed");
    return false;
  }
  post("update_gift_button");
  return true;
}

bool PlayerReturnTaskDao::takeOnlineSeconds(int& elapsed) {
  if (TimeUtil::gameSeconds() <= 0)
    return false;
  // 0 means nothing was counted in this run yet, so the first count starts at the saved login
  // time.
  if (lastCheckTime_ == 0)
    lastCheckTime_ = savedSeconds("last_login_time");
  const int64_t now = GameClock::currentSeconds();
  // A clock set back counts as 0 seconds, not as negative progress: from 1000 to 940 adds nothing,
  // and the next count starts at 940.
  elapsed = static_cast<int>(std::clamp<int64_t>(now - lastCheckTime_, 0, INT_MAX));
  lastCheckTime_ = now;
  return true;
}

// Changes the row in memory only; the caller has to `save` it.
bool PlayerReturnTaskDao::advance(PlayerReturnTask* row, int64_t amount, int stateAtTarget) {
  const int target = row->getReturnTaskInfo()->getTarget();
  // Added in 64 bits, since an elapsed time of up to INT_MAX on top of the progress could overflow
  // int.
  const int64_t num = row->getNum() + amount;
  if (num < target) {
    row->setNum(static_cast<int>(num));
    return false;
  }
  row->setNum(target);
  row->setState(stateAtTarget);
  return true;
}

bool PlayerReturnTaskDao::save(PlayerReturnTask* row) {
  if (DataBaseService::getInstance()->saveOrUpdate(row, true, false))
    return true;
  LOG_ERROR("returning-player task %d is not saved", row->getId());
  return false;
}
