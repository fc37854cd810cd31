#include "Dao/ActivityRewardDao.h"

#include "Dao/GoodsDao.h"
#include "Model/Config/ActivityRewardInfo.h"
#include "Model/Data/PlayerActive.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/Log.h"

namespace {

constexpr int kDailyPoints = 803;
constexpr int kWeeklyPoints = 804;
constexpr int kFirstWeeklyType = 6;
constexpr int kBelowTarget = 0;
constexpr int kClaimable = 1;

}  // namespace

ActivityRewardDao* ActivityRewardDao::getInstance() {
  static ActivityRewardDao* instance = new ActivityRewardDao();
  return instance;
}

ModelArray ActivityRewardDao::getPlayerTaskActiveReward() {
  return DataBaseService::getInstance()->findByPropetries(
      PlayerActive::CLAZZ, "SELECT * FROM PlayerActive WHERE activityRewardInfo_id < 100", false);
}

void ActivityRewardDao::checkPlayerTaskActive() {
  GoodsDao* goods = GoodsDao::getInstance();
  const int daily = goods->getPlayerPropsNumById(kDailyPoints);
  const int weekly = goods->getPlayerPropsNumById(kWeeklyPoints);
  for (ModelBase* record : getPlayerTaskActiveReward()) {
    auto* chest = static_cast<PlayerActive*>(record);
    ActivityRewardInfo* info = chest->getActivityRewardInfo();
    const int count = info->getType() < kFirstWeeklyType ? daily : weekly;
    const bool reached = count >= info->getTarget();
    int state = chest->getState();
    if (state == kBelowTarget && reached) {
      state = kClaimable;
    } else if (state != kBelowTarget && !reached) {
      state = kBelowTarget;
    }
    if (state == chest->getState())
      continue;
    chest->setState(state);
    if (!DataBaseService::getInstance()->saveOrUpdate(chest, false, true))
      LOG_ERROR("activity chest %d: its new state %d is not saved", chest->getId(), state);
  }
  if (!DataBaseService::getInstance()->commit())
    LOG_ERROR("the activity chests' states are not all saved; the rest stay queued");
}
