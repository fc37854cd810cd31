/*
 * Shows one VIP tier as up to four goods with one price, and sells the tier as a whole.
 * `initWithData` keeps the item list and runs `showTier`, which fills the icons through
 * `showGoods` and then the labels and the button. Level, limit and price are read from the first
 * item alone, while the normal total adds up the goods shown. `showTier` runs again on entering
 * the scene, on "update_vip_level" and after a granted purchase, so it has to cope with an empty
 * tier.
 */
#include "GameUI/Layer/Notice/VipGiftCell.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/NoticeDao.h"
#include "Dao/VipDao.h"
#include "GameUI/Layer/Notice/ActivityButton.h"
#include "GameUI/Layer/Notice/ActivityMall.h"
#include "GameUI/Layer/Notice/ActivityPrices.h"
#include "Model/Config/NoticeItemInfo.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "Util/NullSafeNodes.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kScreenName = "VipGiftCell";
constexpr const char* kVipChanged = "update_vip_level";
constexpr size_t kTextLimit = 256;

}  // namespace

const VipGiftCell::Members& VipGiftCell::members() {
  static const Members table = {{"propCCB1", &VipGiftCell::propCCB1_},
                                {"propCCB2", &VipGiftCell::propCCB2_},
                                {"propCCB3", &VipGiftCell::propCCB3_},
                                {"propCCB4", &VipGiftCell::propCCB4_},
                                {"timeLabel", &VipGiftCell::timeLabel_},
                                {"describeLabel", &VipGiftCell::describeLabel_},
                                {"priceLabel2", &VipGiftCell::priceLabel2_},
                                {"receiveControl", &VipGiftCell::receiveControl_},
                                {"buleSprite", &VipGiftCell::buleSprite_}};
  return table;
}

const VipGiftCell::Selectors& VipGiftCell::selectors() {
  static const Selectors table = {{"onReceive", &VipGiftCell::onReceive}};
  return table;
}

void VipGiftCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
  if (receiveControl_)
    UiService::getInstance()->setLabelOutLine(receiveControl_.get());
}

void VipGiftCell::onEnter() {
  CCBLayer::onEnter();
  // Paired with the removal in `onExit`: the lambda holds a bare pointer to the cell and must not
  // outlive it.
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref*) { updateVipLevel(); }, kVipChanged, nullptr);
  updateVipLevel();  // a tier kept off the scene catches up with what changed meanwhile
}

void VipGiftCell::onExit() {
  engine::NotificationCenter::getInstance()->removeObserver(this, kVipChanged);
  CCBLayer::onExit();
}

EveryDayRewardCell* VipGiftCell::icon(int number) const {
  switch (number) {
    case 1:
      return propCCB1_.get();
    case 2:
      return propCCB2_.get();
    case 3:
      return propCCB3_.get();
    case 4:
      return propCCB4_.get();
    default:
      return nullptr;
  }
}

engine::Label* VipGiftCell::getPriceLabel() const {
  // This label is not in the `members` table; it is looked up under the button on each call, and
  // is null if the button or the tagged label is missing.
  return receiveControl_ ? dynamic_cast<engine::Label*>(receiveControl_->getChildByTag(kPriceTag))
                         : nullptr;
}

void VipGiftCell::initWithData(const ModelArray& tier) {
  // The whole list is kept, beyond the four that fit, because `onReceive` hands all of it to the
  // Dao.
  tierItems_ = tier;
  showTier();
}

void VipGiftCell::updateVipLevel() {
  showTier();
}

int VipGiftCell::showGoods() {
  int total = 0;
  for (int i = 0; i < kIcons; ++i) {
    // `i` counts from 0 and the icons from 1. A tier of two goods gives null for `i` 2 and 3,
    // which hides icons 3 and 4.
    const auto* item =
        i < tierItems_.size() ? dynamic_cast<const NoticeItemInfo*>(tierItems_.at(i)) : nullptr;
    EveryDayRewardCell* shown = icon(i + 1);
    null_safe::setShown(shown, item != nullptr);
    if (!item)
      continue;
    if (shown)
      shown->initCellOfOnline(item->getItemId(), item->getItemNum());
    // Added even when the layout lacks the icon, so the total depends on the items and not on the
    // nodes. The running total is an integer and loses its fraction at each step: two goods worth
    // 1.5 each give 1, then 2, not 3.
    total = activity_prices::addNormalPrice(total, *item, kScreenName);
  }
  return total;
}

void VipGiftCell::showTier() {
  const auto* first =
      tierItems_.empty() ? nullptr : dynamic_cast<const NoticeItemInfo*>(tierItems_.at(0));
  tier_ = first ? first->getType() : 0;
  // Runs before the empty check, because an empty tier must still have its four icons hidden.
  const int total = showGoods();
  if (!first) {
    // With no first item there is no limit or price to show; the labels keep their text and the
    // button is closed.
    activity_button::setOpen(receiveControl_.get(), false);
    return;
  }
  const int limit = first->getExchangeNum();
  const int bought =
      DictionaryDao::getInstance()->findIntValue("vip_gift_" + std::to_string(tier_));
  // A tier of level 5 with a limit of 1 is open to a player of level 5 who has bought none; level
  // 4, or one purchase, closes it.
  const bool open = bought < limit && tier_ <= VipDao::getInstance()->findMyVipLevel();
  null_safe::setText(priceLabel2_.get(), std::to_string(total));
  null_safe::setText(getPriceLabel(), std::to_string(activity_prices::priceOf(*first)));
  activity_button::setOpen(receiveControl_.get(), open);
  null_safe::setText(timeLabel_.get(),
                     "(" + std::to_string(bought) + "/" + std::to_string(limit) + ")");
  if (!describeLabel_)
    return;
  describeLabel_->setString(ConfigFormat::format(
      LanguageService::getInstance()->getInternationString("need_vip"), kTextLimit, tier_));
  if (buleSprite_) {
    // Must follow the `setString` above, since the plate takes its width from the new text: a
    // label 100 wide gives a plate of 173. The height stays as it was.
    buleSprite_->setPreferredSize(
        engine::Size(describeLabel_->getContentSize().width + kPlateMargin,
                     buleSprite_->getPreferredSize().height));
  }
}

void VipGiftCell::setScrollView(engine::ScrollView* view) {
  scrollView_ = view;
  for (int i = 1; i <= kIcons; ++i) {
    if (EveryDayRewardCell* shown = icon(i))
      shown->setScrollView(view);
  }
  activity_button::linkToView(receiveControl_.get(), view);
}

void VipGiftCell::onReceive(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("wq_unlock", false);
  if (isClickGuarded() || tierItems_.empty())
    return;
  setClickGuarded(true);
  NoticeDao* notices = NoticeDao::getInstance();
  // The whole tier goes to the Dao in one call, whereas the shortage test below needs only the
  // first item, which carries the price.
  if (notices->reward(tierItems_)) {
    SoundService::getInstance()->playEffect("gq_rewards", false);
    engine::log("VIP gift page: the tier of VIP level %d bought", tier_);
    // The cell listens for "update_vip_level" and not for "check_tips", so its count and button
    // change only through this direct call.
    showTier();
    engine::NotificationCenter::getInstance()->postNotification("check_tips");
  } else if (notices->isShortOfDiamonds(static_cast<NoticeItemInfo*>(tierItems_.at(0)))) {
    static_cast<void>(activity_mall::openDiamondPage());  // the mall logs a screen it cannot open
  }
  // Reached on every outcome of the purchase; leaving earlier would keep the guard set and block
  // the button.
  setClickGuarded(false);
}
