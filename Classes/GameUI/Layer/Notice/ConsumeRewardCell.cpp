/*
 * Shows one spending tier and lets the player claim it. `initWithData` keeps the tier's items,
 * fills the icons, then compares the amount spent and the times taken, both read from the save,
 * with the limits in the tier's first item to set the target, button, bar and caption. `onReceive`
 * hands the same items to the Dao and, when granted, runs `initWithData` again, so the display
 * follows the save rather than a state of its own. The bar is built once on loading, before any
 * tier is filled in.
 */
#include "GameUI/Layer/Notice/ConsumeRewardCell.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/NoticeDao.h"
#include "GameUI/Layer/Notice/ActivityButton.h"
#include "Model/Config/NoticeItemInfo.h"
#include "Model/Config/ShopInfo.h"
#include "Service/DataBase/Finders/ShopInfoFinder.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "engine/events/NotificationCenter.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float kFull = 100.0f;
constexpr size_t kTextLimit = 256;
constexpr int kCurrencyCodeType = 5;
constexpr int kPriceTextShop = 1;

// The amount spent toward the tiers of a spending notice.
float spentFor(int noticeType) {
  // Money is read as a float because it can have fractions, diamonds as an int. Any type other
  // than the money one counts as diamonds here.
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  if (noticeType == NoticeDao::kMoneySpendGift)
    return dictionary->findFloatValue("activity_cost_rmb");
  return static_cast<float>(dictionary->findIntValue("cost_diamond"));
}

// How often the tier was taken.
int takenOf(const NoticeItemInfo* item) {
  // The counter is kept per tier: type 3 on the money page reads "rmb_gift_3", on the diamond page
  // "diamond_gift_3".
  const char* counter =
      item->getNoticeType() == NoticeDao::kMoneySpendGift ? "rmb_gift_" : "diamond_gift_";
  return DictionaryDao::getInstance()->findIntValue(counter + std::to_string(item->getType()));
}

std::string printed(const char* format, double value) {
  // The largest float printed with two decimals takes 43 characters with its sign, so the buffer
  // holds it.
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string translated(const char* key) {
  return LanguageService::getInstance()->getInternationString(key);
}

}  // namespace

const ConsumeRewardCell::Members& ConsumeRewardCell::members() {
  static const Members table = {{"propCCB1", &ConsumeRewardCell::propCCB1_},
                                {"propCCB2", &ConsumeRewardCell::propCCB2_},
                                {"propCCB3", &ConsumeRewardCell::propCCB3_},
                                {"propCCB4", &ConsumeRewardCell::propCCB4_},
                                {"describeLabel", &ConsumeRewardCell::describeLabel_},
                                {"describeLabel2", &ConsumeRewardCell::describeLabel2_},
                                {"activeSprite", &ConsumeRewardCell::activeSprite_},
                                {"receiveControl", &ConsumeRewardCell::receiveControl_},
                                {"scheduleNode", &ConsumeRewardCell::scheduleNode_},
                                {"buleSprite", &ConsumeRewardCell::buleSprite_}};
  return table;
}

const ConsumeRewardCell::Selectors& ConsumeRewardCell::selectors() {
  static const Selectors table = {{"onReceive", &ConsumeRewardCell::onReceive}};
  return table;
}

void ConsumeRewardCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
  if (receiveControl_)
    UiService::getInstance()->setLabelOutLine(receiveControl_.get());
  // The cell works without a bar: `setPercent` then only records the value.
  if (!activeSprite_ || !scheduleNode_)
    return;
  // The bar takes the sprite's place and fills from left to right.
  const engine::Vec2 at = activeSprite_->getPosition();
  const float scaleX = activeSprite_->getScaleX();
  const float scaleY = activeSprite_->getScaleY();
  // The member still holds a reference, so the sprite survives leaving its parent and can serve as
  // the bar's picture.
  activeSprite_->removeFromParent();
  bar_ = engine::ProgressTimer::create(activeSprite_.get());
  if (!bar_)
    return;
  bar_->setType(engine::ProgressTimer::Type::BAR);
  // The midpoint at x 0 anchors the fill at the left edge, and the change rate of (1, 0) varies
  // the width only, so 30 % shows the left 30 % at full height.
  bar_->setMidpoint(engine::Vec2(0, 0));
  bar_->setBarChangeRate(engine::Vec2(1, 0));
  bar_->setPercentage(0);
  bar_->setPosition(at);
  bar_->setScaleX(scaleX);
  bar_->setScaleY(scaleY);
  scheduleNode_->addChild(bar_.get(), 1);
}

std::string ConsumeRewardCell::moneyText(float amount) {
  if (PropertiesService::getInstance()->getIntDataForKey("code_type") != kCurrencyCodeType)
    return printed("%g", amount);
  const Lookup<ShopInfo> shop = ShopInfoFinder::byId(kPriceTextShop, Cache::kSkip);
  const std::string mark = shop.found() ? shop.record()->getPriceMark() : "";
  // The blank is kept with the currency: a price text "$ 5" and an amount of 12 give "$ 12.00",
  // while "$5", which has no blank, gives "12.00".
  const size_t blank = mark.find(' ');
  const std::string currency = blank == std::string::npos ? "" : mark.substr(0, blank + 1);
  return currency + printed("%.2f", amount);
}

void ConsumeRewardCell::initWithData(const ModelArray& tier) {
  tierItems_ = tier;
  // The first item speaks for the whole tier: its type, need and exchange limit apply to all the
  // gifts. An empty tier hides the icons and empties the bar.
  const auto* first = tier.empty() ? nullptr : dynamic_cast<const NoticeItemInfo*>(tier.at(0));
  tier_ = first ? first->getType() : 0;
  showGifts();
  if (!first) {
    setPercent(0);
    return;
  }
  const int type = first->getNoticeType();
  const float need = first->getNeedItemNum();
  const float spent = spentFor(type);
  const bool taken = takenOf(first) >= first->getExchangeNum();
  // A tier taken to its limit doesn't count as reached, so the button closes after the last claim.
  // With a need of 30, 45 spent and a limit of 1, a count of 0 opens the button and a count of 1
  // closes it.
  const bool reached = !taken && spent >= need;
  showTarget(type, need);
  activity_button::setOpen(receiveControl_.get(), reached);
  // The test of the need also keeps a zero or negative divisor out of the division below.
  if (taken || reached || need <= 0.0f) {
    setPercent(kFull);
    if (taken && receiveControl_) {
      if (auto* caption =
              dynamic_cast<engine::Sprite*>(receiveControl_->getChildByTag(kCaptionTag)))
        static_cast<void>(caption->setTexture(kReceivedCaption));  // a missing one keeps the file's
    }
    return;
  }
  // The amount is below the need here, so 45 spent of 60 gives 75.
  setPercent(std::min(kFull, spent / need * kFull));
  if (describeLabel2_) {
    // Money keeps its fractions, as in "4.5/10", while diamonds are shown whole, as in "45/60".
    describeLabel2_->setString(type == NoticeDao::kMoneySpendGift
                                   ? printed("%g", spent) + "/" + printed("%g", need)
                                   : std::to_string(static_cast<int>(spent)) + "/" +
                                         std::to_string(static_cast<int>(need)));
  }
}

void ConsumeRewardCell::showGifts() {
  EveryDayRewardCell* icons[kIcons] = {propCCB1_.get(), propCCB2_.get(), propCCB3_.get(),
                                       propCCB4_.get()};
  for (int i = 0; i < kIcons; ++i) {
    if (!icons[i])
      continue;
    // A slot past the tier's end, or holding another kind of model, gives null and hides its icon,
    // so a tier of two leaves the last two icons hidden.
    const auto* item =
        i < tierItems_.size() ? dynamic_cast<const NoticeItemInfo*>(tierItems_.at(i)) : nullptr;
    icons[i]->setVisible(item != nullptr);
    if (item)
      icons[i]->initCellOfOnline(item->getItemId(), item->getItemNum());
  }
}

void ConsumeRewardCell::showTarget(int noticeType, float need) {
  if (!describeLabel_)
    return;
  // The diamond text is filled with an int and the money text with a string that may carry a
  // currency, so translations need matching placeholders. Types other than diamonds count as money
  // here, the reverse of `spentFor`, so a new type has to be handled in both.
  if (noticeType == NoticeDao::kDiamondSpendGift) {
    describeLabel_->setString(
        ConfigFormat::format(translated("need_cost_diamond"), kTextLimit, static_cast<int>(need)));
  } else {
    const std::string amount = moneyText(need);
    describeLabel_->setString(
        ConfigFormat::format(translated("need_cost_rmb"), kTextLimit, amount.c_str()));
  }
  if (buleSprite_) {
    // The plate is measured from the label, so this has to follow the new text.
    buleSprite_->setPreferredSize(
        engine::Size(describeLabel_->getContentSize().width + kPlateMargin,
                     buleSprite_->getPreferredSize().height));
  }
}

void ConsumeRewardCell::setPercent(float percent) {
  // Kept apart from the bar so that `getPercent` and `isProgressFull` answer even when no bar
  // could be made.
  percent_ = percent;
  if (bar_)
    bar_->setPercentage(percent);
}

void ConsumeRewardCell::showProgress(bool shown) {
  progressShown_ = shown;
  if (scheduleNode_)
    scheduleNode_->setVisible(shown);
}

void ConsumeRewardCell::setScrollView(engine::ScrollView* view) {
  // A plain pointer that holds no reference, so the view has to outlive the cell.
  scrollView_ = view;
  for (EveryDayRewardCell* icon :
       {propCCB1_.get(), propCCB2_.get(), propCCB3_.get(), propCCB4_.get()}) {
    if (icon)
      icon->setScrollView(view);
  }
  activity_button::linkToView(receiveControl_.get(), view);
}

void ConsumeRewardCell::onReceive(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  // A press that arrives while a claim is running is dropped, and it must leave the guard set,
  // since the running claim clears it.
  if (isClickGuarded())
    return;
  setClickGuarded(true);
  // A refused claim (not reached, taken already) leaves the tier as it is.
  if (NoticeDao::getInstance()->reward(tierItems_)) {
    SoundService::getInstance()->playEffect("gq_rewards", false);
    engine::log("activity centre: spending tier %d taken", tier_);
    // Filling in the tier again rereads the count and the amount, and it comes before the
    // notification so that listeners find the cell up to date.
    initWithData(tierItems_);
    engine::NotificationCenter::getInstance()->postNotification("check_tips");
  }
  setClickGuarded(false);
}
