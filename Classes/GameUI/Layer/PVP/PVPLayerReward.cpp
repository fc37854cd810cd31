// The three-opponent screen's daily reward: the claim button with its text, the countdown and
// its tick, the three reward slots with their quality badges, and the claim.
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/PVP/PVPLayer.h"
#include "GameUI/Layer/PVP/PvpDailyReward.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/PVPRewardInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"

namespace {

// The goods types whose reward slot shows a quality badge.
constexpr int kKnifeType = 3;
constexpr int kGunType = 4;
constexpr int kWingmanType = 5;
const engine::Color4B kNameOutline(0, 0, 0, 255);
constexpr int kNameOutlineWidth = 2;

// The badge's quality of a reward goods; 0 for a type without a badge, and for a weapon the
// player does not own (its record carries no weapon data).
int badgeQuality(int goodsId, int type) {
  switch (type) {
    case kKnifeType: {
      PlayerWeapons* knife = WeaponsDao::getInstance()->findPlayerWeaponsById(goodsId);
      const WeaponInfo* info = knife ? knife->getWeaponInfo() : nullptr;
      return info ? info->getMark() : 0;
    }
    case kGunType: {
      const GunInfo* gun = WeaponsDao::getInstance()->findGunInfoById(goodsId);
      return gun ? gun->getMark() : 0;
    }
    case kWingmanType: {
      const WingmanInfo* wingman = WingmanDao::getInstance()->findWingmanData(goodsId);
      return wingman ? wingman->getQualityType() : 0;
    }
    default:
      return 0;
  }
}

std::string text(const char* key) {
  return LanguageService::getInstance()->getInternationString(key);
}

}  // namespace

void PVPLayer::showReward() {
  const bool claimed = pvp_daily_reward::isClaimed();
  const bool claimable = !claimed && pvp_daily_reward::rewardOf(rewardPlace_) != nullptr;
  if (receiveControl_) {
    receiveControl_->setEnabled(claimable);
    UiService::getInstance()->setNodeToGray(receiveControl_.get(), claimable);
    if (auto* caption =
            dynamic_cast<engine::Label*>(receiveControl_->getChildByTag(kButtonTextTag)))
      caption->setString(text(claimed ? "YILINGQU" : "award_label"));
  }
  if (rewardLabel_)
    rewardLabel_->setVisible(claimed);
  if (claimed) {
    countdown_ = pvp_daily_reward::secondsUntilNextReward(TimeUtil::currentTime());
    showCountdown();
    if (!isScheduled(kTickKey))
      schedule([this](float elapsed) { tick(elapsed); }, 1.0f, kTickKey);
  } else if (timeLabel_) {
    timeLabel_->setString("");
  }
  const PVPRewardInfo* reward = pvp_daily_reward::rewardOf(rewardPlace_);
  if (!reward || !rewardNode_)
    return;
  for (int item = 0; item < kRewardItems; ++item)
    showRewardSlot(rewardNode_->getChildByTag(item + 1), reward->getItemId(item),
                   reward->getItemCount(item));
}

void PVPLayer::showRewardSlot(engine::Node* slot, int goodsId, int count) {
  if (!slot)
    return;
  GoodsInfo* goods = GoodsDao::getInstance()->getGoodsObject(goodsId);
  if (auto* icon = dynamic_cast<EveryDayRewardCell*>(slot->getChildByTag(kSlotIconTag)))
    icon->showGoods(goods, count);
  if (auto* name = dynamic_cast<engine::Label*>(slot->getChildByTag(kSlotNameTag))) {
    name->setString(goods ? text(goods->getGoodsName().c_str()) : "");
    name->enableOutline(kNameOutline, kNameOutlineWidth);
  }
  auto* badge = dynamic_cast<engine::Sprite*>(slot->getChildByTag(kSlotBadgeTag));
  if (!badge)
    return;
  const int quality = goods ? badgeQuality(goodsId, goods->getType()) : 0;
  badge->setVisible(quality > 0);
  if (quality > 0) {
    const std::string picture =
        DictionaryDao::getInstance()->findInfoPathValue("skin_quality", quality);
    if (!badge->setTexture(picture))
      LOG_NOTE("pvp: the quality badge %s cannot be read", picture.c_str());
  }
}

void PVPLayer::showCountdown() {
  if (timeLabel_)
    timeLabel_->setString(TimeUtil::timeFormatToHMS(countdown_));
}

void PVPLayer::tick(float /*elapsed*/) {
  if (pvp_daily_reward::countDown(countdown_)) {
    showCountdown();
    return;
  }
  if (timeLabel_)
    timeLabel_->setString("");
  // A reward still claimed keeps the tick for its next countdown.
  if (!pvp_daily_reward::isClaimed())
    unschedule(kTickKey);
  showReward();
}

void PVPLayer::onReceive(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  SoundService::getInstance()->playEffect("gq_rewards", false);
  setClickGuarded(true);
  // Whatever the claim's outcome, the reward display below shows the state it left.
  static_cast<void>(pvp_daily_reward::claimShowingGoods(rewardPlace_));
  showReward();
  setClickEnable(kClickDelay);
}
