/*
 * Fills one offer's icon, prices and buy button from a config item, and turns a press on the
 * button into a purchase. `initWithData` stores the item and runs `showOffer`, which reads the
 * count of purchases from the save afresh. `onExchange` runs `showOffer` again after a granted
 * purchase, so the button follows the new count.
 */
#include "GameUI/Layer/Notice/DiscountCell.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/NoticeDao.h"
#include "GameUI/Layer/Notice/ActivityButton.h"
#include "GameUI/Layer/Notice/ActivityMall.h"
#include "GameUI/Layer/Notice/ActivityPrices.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Util/NullSafeNodes.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kScreenName = "DiscountCell";

}  // namespace

const DiscountCell::Members& DiscountCell::members() {
  static const Members table = {{"itemCCB", &DiscountCell::itemCCB_},
                                {"priceLabel1", &DiscountCell::priceLabel1_},
                                {"priceLabel2", &DiscountCell::priceLabel2_},
                                {"exchangeControl", &DiscountCell::exchangeControl_},
                                {"baseSprite", &DiscountCell::baseSprite_}};
  return table;
}

const DiscountCell::Selectors& DiscountCell::selectors() {
  static const Selectors table = {{"onExchange", &DiscountCell::onExchange}};
  return table;
}

void DiscountCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
  if (exchangeControl_)
    UiService::getInstance()->setLabelOutLine(exchangeControl_.get());
}

void DiscountCell::initWithData(NoticeItemInfo* item) {
  if (!item)
    return;
  item_ = item;
  showOffer();
}

// Dereferences `item_` unchecked: both callers see to it first, `initWithData` by storing the item
// and `onExchange` by returning early when it is null.
void DiscountCell::showOffer() {
  const NoticeItemInfo& item = *item_;
  if (itemCCB_)
    itemCCB_->initCellOfOnline(item.getItemId(), item.getItemNum());
  null_safe::setText(priceLabel1_.get(), std::to_string(activity_prices::normalPrice(
                                             item.getItemId(), item.getItemNum(), kScreenName)));
  null_safe::setText(priceLabel2_.get(), std::to_string(activity_prices::priceOf(item)));
  // Counted under the item's type, not its id, so two offers of one type would share a count. With
  // an "exchangeNum" of 2 the button is open at 0 and 1 bought and closed at 2.
  const int bought =
      DictionaryDao::getInstance()->findIntValue("discount_" + std::to_string(item.getType()));
  activity_button::setOpen(exchangeControl_.get(), item.getExchangeNum() > bought);
}

void DiscountCell::setScrollView(engine::ScrollView* view) {
  scrollView_ = view;
  if (itemCCB_)
    itemCCB_->setScrollView(view);
  activity_button::linkToView(exchangeControl_.get(), view);
}

void DiscountCell::setShowOutside(bool show) {
  showOutside_ = show;
  null_safe::setShown(baseSprite_.get(), show);
}

void DiscountCell::onExchange(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  // The click sound has already played, so a press stopped here is still heard.
  if (isClickGuarded() || !item_)
    return;
  setClickGuarded(true);
  NoticeDao* notices = NoticeDao::getInstance();
  if (notices->reward(item_.get())) {
    SoundService::getInstance()->playEffect("gq_rewards", false);
    engine::log("discount page: offer %d bought", item_->getId());
    // This cell does not observe "check_tips", so it has to refill itself; without the call the
    // button would stay lit after the last purchase allowed.
    showOffer();
    engine::NotificationCenter::getInstance()->postNotification("check_tips");
  } else if (notices->isShortOfDiamonds(item_.get())) {
    static_cast<void>(activity_mall::openDiamondPage());  // the mall logs a screen it cannot open
  }
  // Granted and refused purchases both come through here; an early return added above would leave
  // the guard set and later presses ignored.
  setClickGuarded(false);
}
