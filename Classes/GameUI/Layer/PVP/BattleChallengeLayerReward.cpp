// The arena's daily reward: the claim button, the countdown and its tick, the tier's goods and
// the claim.
#include <string>

#include "Dao/GoodsDao.h"
#include "GameUI/Layer/PVP/BattleChallengeLayer.h"
#include "GameUI/Layer/PVP/PvpDailyReward.h"
#include "Model/Config/PVPRewardInfo.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "Util/TimeUtil.h"

namespace {

constexpr const char* kCountdownKey = "reward_time_label";
constexpr size_t kCountdownLength = 128;
const engine::Color4B kCountOutline(0, 0, 0, 255);
constexpr int kCountOutlineWidth = 2;

}  // namespace

void BattleChallengeLayer::showReward() {
  const bool claimed = pvp_daily_reward::isClaimed();
  const bool claimable = !claimed && pvp_daily_reward::rewardOf(rewardPlace_) != nullptr;
  if (receiveControl_) {
    receiveControl_->setEnabled(claimable);
    UiService::getInstance()->setNodeToGray(receiveControl_.get(), claimable);
  }
  if (claimed) {
    countdown_ = pvp_daily_reward::secondsUntilNextReward(TimeUtil::currentTime());
    showCountdown();
    if (!isScheduled(kTickKey))
      schedule([this](float elapsed) { tick(elapsed); }, 1.0f, kTickKey);
  } else if (timeLabel_) {
    timeLabel_->setString("");
  }
  showRewardItems();
}

void BattleChallengeLayer::showRewardItems() {
  const PVPRewardInfo* reward = pvp_daily_reward::rewardOf(rewardPlace_);
  if (!reward)
    return;
  for (size_t i = 0; i < items_.size(); ++i) {
    const int item = static_cast<int>(i);
    if (items_[i])
      items_[i]->showGoods(GoodsDao::getInstance()->getGoodsObject(reward->getItemId(item)), 0);
    if (engine::Label* count = itemCounts_[i]) {
      count->setString("x" + std::to_string(reward->getItemCount(item)));
      count->enableOutline(kCountOutline, kCountOutlineWidth);
    }
  }
}

void BattleChallengeLayer::showCountdown() {
  if (!timeLabel_)
    return;
  const std::string format = LanguageService::getInstance()->getInternationString(kCountdownKey);
  timeLabel_->setString(ConfigFormat::format(format, kCountdownLength, countdown_ / 3600,
                                             countdown_ % 3600 / 60, countdown_ % 60));
}

void BattleChallengeLayer::tick(float /*elapsed*/) {
  if (pvp_daily_reward::countDown(countdown_)) {
    showCountdown();
    return;
  }
  if (timeLabel_)
    timeLabel_->setString("");
  // A reward still claimed (the countdown ended before 9 o'clock of the claim's day) keeps the
  // tick for its next countdown.
  if (!pvp_daily_reward::isClaimed())
    unschedule(kTickKey);
  showReward();
}

void BattleChallengeLayer::onReceive(engine::Ref* /*sender*/,
                                     engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  SoundService::getInstance()->playEffect("gq_rewards", false);
  setClickGuarded(true);
  // Whatever the claim's outcome, the reward display below shows the state it left.
  static_cast<void>(pvp_daily_reward::claimShowingGoods(rewardPlace_));
  showReward();
  setClickEnable(kClickDelay);
}
