// Browsing the armory: a card's tap, previous and next (and the swipe that reaches them) with
// their gift offers, the drones tab's lock, and the refresh on the item notifications.
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/PayInfoDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Weapon/BrowseGiftOffer.h"
#include "GameUI/Layer/Weapon/WeaponLayer.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/IdNotification.h"
#include "Util/UtilMath.h"
#include "engine/events/Touch.h"

namespace {

constexpr int kWingmanKind = 10;
constexpr int kDroneLockTag = 3;
constexpr int kWingmanTabGift = 2;
constexpr int kDroneTabEvent = 100113;
constexpr const char* kTapSound = "zy_button";

// Ids that differ only in the last digit are one kind: 31 and 34 both give 3, while 41 gives 4.
int kindOf(int wingmanId) {
  return wingmanId / kWingmanKind;
}

}  // namespace

// Compares ids, not pointers, so a row read afresh still finds its older copy in the list. Weapons
// need the same id, wingmen only the same kind. A null or unlisted item gives -1.
int WeaponLayer::indexOf(const engine::Ref* item) const {
  const auto* weapon = dynamic_cast<const PlayerWeapons*>(item);
  const auto* wingman = dynamic_cast<const WingmanInfo*>(item);
  for (int position = 0; position < static_cast<int>(items_.size()); ++position) {
    engine::Ref* listed = items_.at(position);
    const auto* listedWeapon = dynamic_cast<const PlayerWeapons*>(listed);
    const auto* listedWingman = dynamic_cast<const WingmanInfo*>(listed);
    if (weapon && listedWeapon && listedWeapon->getId() == weapon->getId())
      return position;
    if (wingman && listedWingman && kindOf(listedWingman->getId()) == kindOf(wingman->getId()))
      return position;
  }
  return -1;
}

void WeaponLayer::clickWeaponCell(engine::Ref* item) {
  if (!item)
    return;
  playTimeLine(kPanelOpen);
  // An item no longer listed keeps the index where it was, inside the list.
  const int position = indexOf(item);
  if (position >= 0)
    index_ = position;
  if (auto* weapon = dynamic_cast<PlayerWeapons*>(item))
    setWeaponData(weapon);
  else if (auto* wingman = dynamic_cast<WingmanInfo*>(item))
    setWeaponData(wingman);
  // Comes last, so a guide that starts here points at a panel already filled with the tapped item.
  checkGuide(item);
}

void WeaponLayer::onLeft(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (index_ < 1)
    return;
  showItemAt(index_ - 1);
}

void WeaponLayer::onRight(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // Adding to the index instead of subtracting from the size also covers an empty list: with index
  // 0 and size 0, 1 >= 0 returns. With six items, index 5 is the last, since 6 >= 6 stops.
  if (index_ + 1 >= static_cast<int>(items_.size()))
    return;
  showItemAt(index_ + 1);
}

// The index must lie inside items_, as nothing is checked here; onLeft and onRight test the bounds
// before they call.
void WeaponLayer::showItemAt(int index) {
  index_ = index;
  UiService::getInstance()->showSkillDetails(false, nullptr, 0, 0, "", "");
  engine::Ref* item = items_.at(index_);
  // The tab decides the cast, since one list type holds both kinds of item. A failed cast passes
  // null, which refreshes only the arrows.
  if (tab_ == kDroneTab)
    setWeaponData(dynamic_cast<WingmanInfo*>(item));
  else
    setWeaponData(dynamic_cast<PlayerWeapons*>(item));
  offerGiftPack(tab_ == kDroneTab);
}

void WeaponLayer::offerGiftPack(bool wingman) {
  // The random draw is handed over as a function, so a number is drawn only if the offer asks for
  // one. It captures the flag by value and needs nothing from the screen.
  browse_gift_offer::offer(
      giftOffer_, !wingman,
      wingman ? browse_gift_offer::kWingmanGift : browse_gift_offer::kWeaponGift, [wingman] {
        return wingman ? UtilMath::getRandNumber(3, 1) : UtilMath::getRandNumber(6, 1);
      });
}

bool WeaponLayer::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  // The swipe belongs to the panel alone: with the panel closed or not yet opened the touch is
  // refused and no tracking starts.
  if (panelState_ != kPanelOpen)
    return false;
  swipe_.begin(touch->getLocation().x);
  return true;
}

void WeaponLayer::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
  const SwipeTracker::Step step = swipe_.move(touch->getLocation().x);
  // The item changes while the finger is still moving, not on release. Going through the button
  // handlers gives a swipe the same end stops and gift offers as a tap; they ignore both
  // arguments.
  if (step == SwipeTracker::kPrevious)
    onLeft(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  else if (step == SwipeTracker::kNext)
    onRight(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}

void WeaponLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
  swipe_.end();
}

void WeaponLayer::onDrone(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  engine::Node* lock = droneControl_ ? droneControl_->getChildByTag(kDroneLockTag) : nullptr;
  // The lock sprite's visibility is the lock itself: a missing or hidden sprite opens the tab.
  if (!lock || !lock->isVisible()) {
    changeTab(kDroneTab);
    // Any step of the drone guide will do. The tab must change first, because guideFirstCell looks
    // in the grid now showing.
    if (GuideService::getInstance()->isGuiding(3, -1))
      guideFirstCell();
    return;
  }
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  PayInfoDao* pay = PayInfoDao::getInstance();
  UiService* ui = UiService::getInstance();
  // No gift while a tutorial runs, as it would cover the guide. The toast below appears whether or
  // not a gift was shown.
  if (!GuideService::getInstance()->isGuiding(-1, -1) && ui->IsShowGift() &&
      pay->isSwitchOn(kWingmanTabGift, 0) && pay->isShowGiftByWeapon(kWingmanTabGift)) {
    static_cast<void>(
        ui->showGiftBag(kWingmanTabGift, 0, nullptr, AFTER_GOTO_NONE, kDroneTabEvent, false));
  }
  if (PopUpDialog* toast = PopUpDialog::getInstance())
    toast->showMessage(LanguageService::getInstance()->getInternationString("not_open2"));
  // The locked tab changes nothing: the guard goes with the tap.
  setClickGuarded(false);
}

// Sets the sprite that onDrone reads, so a change of the stored value opens or locks the tab only
// once this has run.
void WeaponLayer::checkFunction(engine::Ref* /*object*/) {
  engine::Node* lock = droneControl_ ? droneControl_->getChildByTag(kDroneLockTag) : nullptr;
  if (lock)
    lock->setVisible(DictionaryDao::getInstance()->findIntValue("isWingmanOpen") == 0);
}

void WeaponLayer::updateWeapon(engine::Ref* object) {
  const int id = IdNotification::idOf(object, 0);
  // Only the weapon on the panel is redrawn; news of another one, or an id of 0, is ignored.
  if (id == 0 || !weapon_ || weapon_->getId() != id)
    return;
  if (PlayerWeapons* fresh = WeaponsDao::getInstance()->findPlayerWeaponsById(id))
    setWeaponData(fresh);
}

void WeaponLayer::updateWingman(engine::Ref* object) {
  const int id = IdNotification::idOf(object, 0);
  // Compared by kind because a wingman's id can change within it: with 31 on the panel, news of 32
  // still belongs to it (both kind 3), while 41 does not.
  if (id == 0 || !wingman_ || kindOf(wingman_->getId()) != kindOf(id))
    return;
  WingmanInfo* fresh = WingmanDao::getInstance()->findWingmanData(id);
  // The row found must carry exactly the announced id, or the panel would show a different wingman
  // from the one that changed.
  if (!fresh || fresh->getId() != id)
    return;
  const int position = indexOf(fresh);
  // The old entry is found by kind and swapped, so previous and next meet the new row too. With
  // another tab's list loaded the position is -1 and the list stays as it is.
  if (position >= 0)
    items_.replace(position, fresh);
  setWeaponData(fresh);
}
