/*
 * Shows one exchange row and keeps it current through a notification. `initWithData`, `onEnter`
 * and the "check_tips" observer all lead to `updateView`, which rebuilds the icons, the count and
 * the button from the save. A granted press on the button posts "check_tips" instead of calling
 * `updateView`, so the row that was pressed refills by the same path as its neighbours. `onEnter`
 * and `onExit` must stay paired, since they add and remove the observer.
 */
#include "GameUI/Layer/Notice/ExchangeCell.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/NoticeDao.h"
#include "GameUI/Layer/Notice/ActivityButton.h"
#include "GameUI/Layer/Notice/ActivityPrices.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/NullSafeNodes.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kCheckTips = "check_tips";

}  // namespace

const ExchangeCell::Members& ExchangeCell::members() {
  static const Members table = {{"propCCB1", &ExchangeCell::propCCB1_},
                                {"propCCB2", &ExchangeCell::propCCB2_},
                                {"timeLabel", &ExchangeCell::timeLabel_},
                                {"exchangeControl", &ExchangeCell::exchangeControl_}};
  return table;
}

const ExchangeCell::Selectors& ExchangeCell::selectors() {
  static const Selectors table = {{"onExchange", &ExchangeCell::onExchange}};
  return table;
}

void ExchangeCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
  if (exchangeControl_)
    UiService::getInstance()->setLabelOutLine(exchangeControl_.get());
}

void ExchangeCell::onEnter() {
  CCBLayer::onEnter();
  // The lambda holds a bare pointer to the row and does not keep it alive, so the observer has to
  // be removed before the row goes; `onExit` does so with the same target and name.
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref*) { updateView(); }, kCheckTips, nullptr);
  updateView();  // a row kept off the scene catches up with what changed meanwhile
}

void ExchangeCell::onExit() {
  engine::NotificationCenter::getInstance()->removeObserver(this, kCheckTips);
  CCBLayer::onExit();
}

void ExchangeCell::initWithData(NoticeItemInfo* item) {
  if (!item)
    return;
  item_ = item;
  updateView();
}

void ExchangeCell::updateView() {
  // `onEnter` can run before `initWithData` has given an item; the row then keeps what it shows.
  if (!item_)
    return;
  const NoticeItemInfo& item = *item_;
  const int price = activity_prices::priceOf(item);
  if (propCCB2_)
    propCCB2_->initCellOfOnline(item.getItemId(), item.getItemNum());
  // The icons run against the order of the calls: the first holds the goods paid, with the price
  // as its amount, and the second the goods received.
  if (propCCB1_)
    propCCB1_->initCellOfOnline(item.getNeedItemId(), price);
  const int done =
      DictionaryDao::getInstance()->findIntValue("exchange_" + std::to_string(item.getType()));
  const int held = GoodsDao::getInstance()->getPlayerPropsNumById(item.getNeedItemId());
  // Both tests must pass, and holding exactly the needed amount is enough. With a limit of 3 and
  // 10 goods needed, 2 done and 10 held lights the button, while 3 done or 9 held closes it.
  activity_button::setOpen(
      exchangeControl_.get(),
      done < item.getExchangeNum() && static_cast<float>(held) >= item.getNeedItemNum());
  // With 2 done of 3 the label reads "(2/3)".
  null_safe::setText(timeLabel_.get(), "(" + std::to_string(done) + "/" +
                                           std::to_string(item.getExchangeNum()) + ")");
}

void ExchangeCell::setScrollView(engine::ScrollView* view) {
  scrollView_ = view;
  // Either icon may be missing from the layout; the other is still linked.
  for (EveryDayRewardCell* icon : {propCCB1_.get(), propCCB2_.get()}) {
    if (icon)
      icon->setScrollView(view);
  }
  activity_button::linkToView(exchangeControl_.get(), view);
}

void ExchangeCell::onExchange(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  if (isClickGuarded() || !item_)
    return;
  // Set before the Dao is called and cleared on the last line, so a second press arriving in
  // between is dropped instead of exchanging twice.
  setClickGuarded(true);
  if (NoticeDao::getInstance()->reward(item_.get())) {
    SoundService::getInstance()->playEffect("gq_rewards", false);
    engine::log("exchange page: row %d exchanged", item_->getId());
    // Every row of the page and its strip refill on it, this one among them.
    engine::NotificationCenter::getInstance()->postNotification(kCheckTips);
  } else if (PopUpDialog* message = PopUpDialog::getInstance()) {
    message->showMessage(LanguageService::getInstance()->getInternationString("NOCOUNTACTIONNUM"));
  }
  setClickGuarded(false);
}
