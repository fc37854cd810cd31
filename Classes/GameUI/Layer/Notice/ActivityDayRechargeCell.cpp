/*
 * Fills one of two recharge reward pages, chosen by `kind_`, and serves its buy and claim buttons.
 * `initWithData` only marks the page as filled; `refresh` then reads the items and the state of
 * the gift from the Daos again each time, so the cell keeps no copy that could go stale. A granted
 * claim posts `kCheckTips`, which the cell observes itself, so its own redraw and that of other
 * observers come from the same notification.
 */
#include "GameUI/Layer/Notice/ActivityDayRechargeCell.h"

#include <algorithm>

#include "Dao/DictionaryDao.h"
#include "Dao/NoticeDao.h"
#include "GameUI/Layer/Notice/ActivityButton.h"
#include "GameUI/Layer/Notice/ActivityMall.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "Model/Config/NoticeItemInfo.h"
#include "Service/Game/SoundService.h"
#include "Util/NullSafeNodes.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr const char* kCheckTips = "check_tips";

using activity_button::setOpen;
using null_safe::setShown;

// A null icon or item is skipped, which leaves the icon showing what it had before.
void showItem(EveryDayRewardCell* icon, const NoticeItemInfo* item) {
  if (icon && item)
    icon->initCellOfOnline(item->getItemId(), item->getItemNum());
}

}  // namespace

const ActivityDayRechargeCell::Members& ActivityDayRechargeCell::members() {
  static const Members table = {{"numLabel", &ActivityDayRechargeCell::numLabel_},
                                {"buyControl", &ActivityDayRechargeCell::buyControl_},
                                {"receiveControl", &ActivityDayRechargeCell::receiveControl_},
                                {"ccbItem1", &ActivityDayRechargeCell::ccbItem1_},
                                {"ccbItem2", &ActivityDayRechargeCell::ccbItem2_},
                                {"ccbItem3", &ActivityDayRechargeCell::ccbItem3_}};
  return table;
}

const ActivityDayRechargeCell::Selectors& ActivityDayRechargeCell::selectors() {
  static const Selectors table = {{"onBuy", &ActivityDayRechargeCell::onBuy},
                                  {"onReceive", &ActivityDayRechargeCell::onReceive}};
  return table;
}

ActivityDayRechargeCell* ActivityDayRechargeCell::createInstance(
    EM_ACTIVITYDAYRECHARGECELL_TYPE kind) {
  // Code that runs inside the base `createInstance` still sees the default daily kind. Whatever
  // depends on the kind has to wait until `setType` below, as the timeline does by being picked in
  // `onEnter`.
  ActivityDayRechargeCell* cell = Screen<ActivityDayRechargeCell>::createInstance();
  if (cell)
    cell->setType(kind);
  return cell;
}

ActivityDayRechargeCell::~ActivityDayRechargeCell() {
  // The observer's lambda holds a bare `this`, so it must be gone before the cell is; a later
  // notification would otherwise call into freed memory.
  engine::NotificationCenter::getInstance()->removeObserver(this, kCheckTips);
}

void ActivityDayRechargeCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
  // The notification may arrive before `initWithData`; `refresh` then returns at once because
  // `filled_` is still false.
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref*) { refresh(); }, kCheckTips, nullptr);
}

void ActivityDayRechargeCell::onEnter() {
  CCBLayer::onEnter();
  const char* timeline = kind_ == EM_ACTIVITYDAYRECHARGECELL_TYPE_DAY ? "TL1" : "TL2";
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(timeline);
}

int ActivityDayRechargeCell::noticeType() const {
  return kind_ == EM_ACTIVITYDAYRECHARGECELL_TYPE_DAY ? NoticeDao::kDailyRecharge
                                                      : NoticeDao::kFirstRecharge;
}

EveryDayRewardCell* ActivityDayRechargeCell::icon(int number) const {
  switch (number) {
    case 1:
      return ccbItem1_.get();
    case 2:
      return ccbItem2_.get();
    case 3:
      return ccbItem3_.get();
    default:
      return nullptr;
  }
}

// The notice serves only as the signal to fill the page: nothing is read from it, since the items
// are looked up by `noticeType()`.
void ActivityDayRechargeCell::initWithData(const NoticeInfo* notice) {
  if (!notice)
    return;
  filled_ = true;
  refresh();
}

void ActivityDayRechargeCell::refresh() {
  if (!filled_)
    return;
  if (kind_ == EM_ACTIVITYDAYRECHARGECELL_TYPE_DAY)
    showDailyRecharge();
  else
    showFirstRecharge();
}

void ActivityDayRechargeCell::showDailyRecharge() {
  const ModelArray items = NoticeDao::getInstance()->getItemListByNoticeType(noticeType());
  // With two items only icons 1 and 2 are written and the third keeps its content; with five the
  // count is cut to 3. Icon numbers start at 1, hence `i + 1` below.
  const int shown = std::min(static_cast<int>(items.size()), kIcons);
  for (int i = 0; i < shown; ++i) showItem(icon(i + 1), static_cast<NoticeItemInfo*>(items.at(i)));
  const bool open = NoticeDao::getInstance()->isTodayRMBCanReward();
  const bool boughtToday = DictionaryDao::getInstance()->findFloatValue("today_cost_rmb") > 0.0f;
  // The two conditions are exact opposites, so one button shows at a time. Not open with 0 spent
  // shows the buy button; not open with 6 spent shows the claim button, which `setOpen` then
  // disables. An open gift shows the claim button whatever the amount is.
  setShown(buyControl_.get(), !open && !boughtToday);
  setShown(receiveControl_.get(), open || boughtToday);
  setOpen(receiveControl_.get(), open);
}

void ActivityDayRechargeCell::showFirstRecharge() {
  const ModelArray items = NoticeDao::getInstance()->getItemListByNoticeType(noticeType());
  if (!items.empty())
    showItem(ccbItem2_.get(), static_cast<NoticeItemInfo*>(items.at(0)));
  setShown(buyControl_.get(), false);
  setShown(receiveControl_.get(), true);
  setOpen(receiveControl_.get(), NoticeDao::getInstance()->isFirstRMBCanReward());
}

// The daily kind hands the whole item list to the Dao, the first recharge only its first item. An
// empty first recharge list counts as refused, which also keeps `at(0)` from being reached.
bool ActivityDayRechargeCell::claim() {
  NoticeDao* notices = NoticeDao::getInstance();
  const ModelArray items = notices->getItemListByNoticeType(noticeType());
  if (kind_ == EM_ACTIVITYDAYRECHARGECELL_TYPE_DAY)
    return notices->reward(items);
  return !items.empty() && notices->reward(static_cast<NoticeItemInfo*>(items.at(0)));
}

void ActivityDayRechargeCell::onReceive(engine::Ref* /*sender*/,
                                        engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  if (isClickGuarded())
    return;
  // The guard goes up before the claim, so a tap that comes while it is set stops at the check
  // above and cannot claim twice.
  setClickGuarded(true);
  // A refused claim (nothing bought, taken already) leaves the page as it is.
  if (claim()) {
    SoundService::getInstance()->playEffect("gq_rewards", false);
    engine::log("activity centre: the recharge gift of notice type %d taken", noticeType());
    engine::NotificationCenter::getInstance()->postNotification(kCheckTips);
  }
  setClickEnable(kClickDelay);
}

void ActivityDayRechargeCell::onBuy(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  if (!activity_mall::exists()) {
    refresh();
    return;
  }
  MallDialog* mall = activity_mall::openDiamondPage();
  if (!mall)
    return;  // logged by the mall
  // The callback may run after the activity centre has let go of this page. The counted reference
  // keeps the page alive as long as the mall holds the callback, where a bare `this` could dangle.
  engine::RefPtr<ActivityDayRechargeCell> page(this);
  mall->setCloseCallback([page] { page->refresh(); });
}
