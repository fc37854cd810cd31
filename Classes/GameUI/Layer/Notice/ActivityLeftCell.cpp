/*
 * Drives one tab of a list, with a title, a badge and a red dot that tells whether something can
 * be taken behind it. `initNoticeData` or `initReturnData` sets the mode, which decides both the
 * value `onClick` hands to the callback and the Dao that `checkTips` asks. While the cell is in a
 * scene it observes `kCheckTips` and works out its dot again on each one.
 */
#include "GameUI/Layer/Notice/ActivityLeftCell.h"

#include <utility>

#include "Dao/NoticeDao.h"
#include "Dao/PlayerLoginDao.h"
#include "Dao/PlayerReturnTaskDao.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Language/LanguageService.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr const char* kCheckTips = "check_tips";
constexpr int kSignInType = 1;
constexpr int kMonthCardType = 15;

}  // namespace

const ActivityLeftCell::Members& ActivityLeftCell::members() {
  static const Members table = {{"titleLabel", &ActivityLeftCell::titleLabel_},
                                {"timeLabel", &ActivityLeftCell::timeLabel_},
                                {"labelSprite", &ActivityLeftCell::labelSprite_},
                                {"clickControl", &ActivityLeftCell::clickControl_}};
  return table;
}

const ActivityLeftCell::Selectors& ActivityLeftCell::selectors() {
  static const Selectors table = {{"onClick", &ActivityLeftCell::onClick}};
  return table;
}

// Discounts and VIP gifts need a raised tips flag as well as something to take.
// `clearOnceOnlyTips` lowers that flag on a tap, so their dot goes out although the offer may
// still be open. A type without a case here has no dot.
bool ActivityLeftCell::hasSomethingToTake(int noticeType) {
  NoticeDao* notices = NoticeDao::getInstance();
  switch (noticeType) {
    case kSignInType:
      return PlayerLoginDao::getInstance()->canGetToday();
    case NoticeDao::kSevenDay:
      return notices->isSevenDayCanReward();
    case NoticeDao::kExchange:
      return notices->isExchangeCanReward();
    case NoticeDao::kDiscount:
      return notices->getIsDiscountTipsShow() && notices->isDisCountCanReward();
    case NoticeDao::kVipGift:
      return notices->getIsVipGiftTipsShow() && notices->isVipGiftCanReward();
    case NoticeDao::kMoneySpendGift:
      return notices->isRMBGiftCanReward();
    case NoticeDao::kDiamondSpendGift:
      return notices->isDiamondGiftCanReward();
    case NoticeDao::kDailyRecharge:
      return notices->isTodayRMBCanReward();
    case kMonthCardType:
      return notices->isMonthCardCanReward();
    case NoticeDao::kFirstRecharge:
      return notices->isFirstRMBCanReward();
    default:
      return false;
  }
}

// A null notice gives an empty title, no badge and no dot, and `onClick` then ignores taps.
void ActivityLeftCell::initNoticeData(NoticeInfo* notice, SelectCallback callback) {
  mode_ = kNoticeMode;
  notice_ = notice;
  callback_ = std::move(callback);
  if (titleLabel_) {
    titleLabel_->setString(
        notice ? LanguageService::getInstance()->getInternationString(notice->getButttonText())
               : "");
  }
  if (timeLabel_)
    timeLabel_->setString("");
  showBadge(notice ? notice->getIsShowLimit() : 0);
  checkTips();
}

void ActivityLeftCell::initReturnData(const std::string& title, int index,
                                      SelectCallback callback) {
  mode_ = kReturnMode;
  // Stands in for the notice type in this mode: `checkTips` asks the Dao with it and `onClick`
  // passes it to the callback.
  returnIndex_ = index;
  callback_ = std::move(callback);
  if (titleLabel_)
    titleLabel_->setString(title);
  if (timeLabel_)
    timeLabel_->setString("");
  showBadge(0);
  checkTips();
}

void ActivityLeftCell::showBadge(int showLimit) {
  if (!labelSprite_)
    return;
  // Only 1 and 2 have an image, found at indexes 0 and 1 of `kBadgeImages`. Any other value hides
  // the badge and returns before the table is read.
  const bool shown = showLimit == 1 || showLimit == 2;
  labelSprite_->setVisible(shown);
  if (!shown)
    return;
  const std::string image =
      LanguageService::getInstance()->returnLanguageImage(kBadgeImages[showLimit - 1]);
  if (!labelSprite_->setTexture(image))
    LOG_WARNING("the tab badge %s could not be shown", image.c_str());
}

void ActivityLeftCell::setSelect(bool selected) {
  // The selected tab's button is disabled, so tapping it again does not load the same page once
  // more.
  if (clickControl_)
    clickControl_->setEnabled(!selected);
}

void ActivityLeftCell::setScrollView(engine::ScrollView* view) {
  if (!clickControl_)
    return;
  clickControl_->setScrollView(view);
  // Lets touches through to the list, so that a drag starting on a tab can scroll it.
  clickControl_->setSwallowTouches(false);
}

// The dot is not a bound member but a tagged child of the button, so it is null when either is
// absent; callers have to check.
engine::Node* ActivityLeftCell::redDot() const {
  return clickControl_ ? clickControl_->getChildByTag(kRedDotTag) : nullptr;
}

bool ActivityLeftCell::isRedDotShown() const {
  const engine::Node* dot = redDot();
  return dot && dot->isVisible();
}

void ActivityLeftCell::checkTips() {
  // Starts as false so that a cell without a notice hides its dot rather than keeping an earlier
  // state.
  bool shown = false;
  if (mode_ == kReturnMode)
    shown = PlayerReturnTaskDao::getInstance()->isReturnTaskCanReward(returnIndex_);
  else if (notice_)
    shown = hasSomethingToTake(notice_->getNoticeType());
  if (engine::Node* dot = redDot())
    dot->setVisible(shown);
}

void ActivityLeftCell::onClick(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  if (isClickGuarded())
    return;
  // Return tabs stop here: they log no click event and have no tips flag to clear.
  if (mode_ == kReturnMode) {
    if (callback_)
      callback_(returnIndex_, false);
    return;
  }
  if (!notice_)
    return;
  const int type = notice_->getNoticeType();
  if (callback_) {
    JniService::onEventOneByOne(kClickEvent, "notice_click", std::to_string(type), "", "");
    // The callback may rebuild the page area; the cell itself stays in its list.
    callback_(type, false);
  }
  // Runs even without a callback, and after it when there is one, so the page is loaded before the
  // observers are told.
  clearOnceOnlyTips();
}

// Reads `notice_` without a check, so it may be called only once the notice is known to be there,
// as in `onClick`. Types other than the two below return before the notification, which spares all
// observers a refresh on an ordinary tap.
void ActivityLeftCell::clearOnceOnlyTips() {
  NoticeDao* notices = NoticeDao::getInstance();
  const int type = notice_->getNoticeType();
  if (type == NoticeDao::kDiscount)
    notices->setIsDiscountTipsShow(false);
  else if (type == NoticeDao::kVipGift)
    notices->setIsVipGiftTipsShow(false);
  else
    return;
  checkTips();
  engine::NotificationCenter::getInstance()->postNotification(kCheckTips);
}

void ActivityLeftCell::onEnter() {
  CCBLayer::onEnter();
  // The lambda holds a bare `this`; `onExit` removes the observer, so each entry into a scene is
  // matched by one removal and no callback outlives the cell's time there.
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref*) { checkTips(); }, kCheckTips, nullptr);
}

void ActivityLeftCell::onExit() {
  engine::NotificationCenter::getInstance()->removeObserver(this, kCheckTips);
  CCBLayer::onExit();
}
