/*
 * Fills two cards and answers their presses through one shared path, with a small `Card` record
 * telling the two apart. The cell keeps no card state: filling and pressing each ask
 * `MonthCardClaim::faceOf` again. Filling runs once at load and then on each "check_tips" while
 * the page is in a scene, so a press changes the save and leaves the redraw to that notification.
 */
#include "GameUI/Layer/Notice/ActivityMonthCardCell.h"

#include <string>

#include "Dao/MonthCardClaim.h"
#include "Dao/PayInfoDao.h"
#include "GameUI/Layer/Notice/ActivityButton.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Shop/MonthCardView.h"
#include "Service/Game/SoundService.h"
#include "Service/Language/LanguageService.h"
#include "engine/events/NotificationCenter.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr const char* kCheckTips = "check_tips";

}  // namespace

// A card of the page: its pay type, its text key and its nodes.
struct ActivityMonthCardCell::Card {
  int number;  // 1 the month card, 2 the week card
  int payType;
  const char* textKey;
  // These are borrowed pointers; the bound members hold the references. A record made for a press
  // leaves them null, because `press` reads only the pay type and the number.
  EveryDayRewardCell* icons[MonthCardView::kRewards];
};

const ActivityMonthCardCell::Members& ActivityMonthCardCell::members() {
  static const Members table = {{"textLabel1", &ActivityMonthCardCell::textLabel1_},
                                {"textLabel2", &ActivityMonthCardCell::textLabel2_},
                                {"buyControl1", &ActivityMonthCardCell::buyControl1_},
                                {"buyControl2", &ActivityMonthCardCell::buyControl2_},
                                {"propCCB1", &ActivityMonthCardCell::propCCB1_},
                                {"propCCB2", &ActivityMonthCardCell::propCCB2_},
                                {"propCCB3", &ActivityMonthCardCell::propCCB3_},
                                {"propCCB4", &ActivityMonthCardCell::propCCB4_},
                                {"propCCB5", &ActivityMonthCardCell::propCCB5_},
                                {"propCCB6", &ActivityMonthCardCell::propCCB6_}};
  return table;
}

const ActivityMonthCardCell::Selectors& ActivityMonthCardCell::selectors() {
  static const Selectors table = {{"onBuy1", &ActivityMonthCardCell::onBuy1},
                                  {"onBuy2", &ActivityMonthCardCell::onBuy2}};
  return table;
}

void ActivityMonthCardCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
  initUi();
}

void ActivityMonthCardCell::onEnter() {
  CCBLayer::onEnter();
  // The observer captures a bare `this`, so `onExit` has to remove it; otherwise a later
  // "check_tips" could reach a destroyed cell.
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref*) { initUi(); }, kCheckTips, nullptr);
}

void ActivityMonthCardCell::onExit() {
  CCBLayer::onExit();
  engine::NotificationCenter::getInstance()->removeObserver(this, kCheckTips);
}

engine::ControlButton* ActivityMonthCardCell::buyControl(int card) const {
  return card == 1 ? buyControl1_.get() : card == 2 ? buyControl2_.get() : nullptr;
}

engine::Label* ActivityMonthCardCell::textLabel(int card) const {
  return card == 1 ? textLabel1_.get() : card == 2 ? textLabel2_.get() : nullptr;
}

void ActivityMonthCardCell::initUi() {
  // The numbers and the constants run crosswise: card 1 goes with `kSecondMonthCard`, card 2 with
  // `kFirstMonthCard`. `onBuy1` and `onBuy2` repeat this pairing and must change together with it,
  // or a button would act on the other card.
  showCard({1,
            PayInfoDao::kSecondMonthCard,
            "month_card_desc",
            {propCCB1_.get(), propCCB2_.get(), propCCB3_.get()}});
  showCard({2,
            PayInfoDao::kFirstMonthCard,
            "week_card_desc",
            {propCCB4_.get(), propCCB5_.get(), propCCB6_.get()}});
}

void ActivityMonthCardCell::showCard(const Card& card) {
  MonthCardView::showRewards(card.payType, card.icons, {nullptr, nullptr, nullptr});
  const MonthCardClaim::Face face = MonthCardClaim::faceOf(card.payType);
  const std::string desc = LanguageService::getInstance()->getInternationString(card.textKey);
  if (engine::Label* label = textLabel(card.number)) {
    // A claimable card and one claimed today both get the description, a comma and the days left;
    // only a card to buy shows the bare description.
    label->setString(
        face == MonthCardClaim::kToBuy ? desc : desc + "," + MonthCardView::daysLeft(card.payType));
  }
  // The text is written by now, so a card without a bound button still shows its label.
  engine::ControlButton* button = buyControl(card.number);
  if (!button)
    return;
  const char* caption = face == MonthCardClaim::kToBuy       ? kBuyCaption
                        : face == MonthCardClaim::kClaimable ? kClaimCaption
                                                             : kClaimedCaption;
  // A child with this tag that is no sprite, or no such child, leaves the caption alone; the
  // button's state below is set regardless.
  if (auto* picture = dynamic_cast<engine::Sprite*>(button->getChildByTag(kCaptionTag)))
    static_cast<void>(picture->setTexture(caption));  // a missing picture keeps the file's
  activity_button::setOpen(button, face != MonthCardClaim::kClaimedToday);
}

void ActivityMonthCardCell::onBuy1(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  press({1, PayInfoDao::kSecondMonthCard, "", {}});
}

void ActivityMonthCardCell::onBuy2(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  press({2, PayInfoDao::kFirstMonthCard, "", {}});
}

// The face is read at the moment of the press, not taken from the caption on show, so a card
// claimed since the last fill is not claimed again from here. The sound comes before the guard, so
// a guarded press is heard but does nothing more.
void ActivityMonthCardCell::press(const Card& card) {
  SoundService::getInstance()->playEffect("zy_button", false);
  if (isClickGuarded())
    return;
  switch (MonthCardClaim::faceOf(card.payType)) {
    case MonthCardClaim::kToBuy:
      static_cast<void>(  // the mall logs a screen it cannot open
          MallDialog::showMallDialog(kMallCardPage, nullptr, {}, false));
      return;
    case MonthCardClaim::kClaimable:
      // A granted claim posts "check_tips", which refreshes the page; a refused one changes
      // nothing.
      if (PayInfoDao::getInstance()->rewardCard(card.payType))
        engine::log("activity centre: month card %d claimed today", card.number);
      return;
    case MonthCardClaim::kClaimedToday:
      return;
  }
}
