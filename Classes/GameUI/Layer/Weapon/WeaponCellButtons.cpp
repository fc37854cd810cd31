// The weapon card's own buttons: buy, make from pieces, strengthen, and open the armory on the
// slot the card stands for.
#include "Dao/DictionaryDao.h"
#include "Dao/PayInfoDao.h"
#include "GameUI/Layer/Skin/SkinLayer.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Weapon/StrengthenDialog.h"
#include "GameUI/Layer/Weapon/WeaponCell.h"
#include "GameUI/Layer/Weapon/WeaponLayer.h"
#include "GameUI/Layer/Weapon/WeaponPurchaseView.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"

namespace {

constexpr const char* kTapSound = "zy_button";
constexpr int kWeaponBuyGuide = 201;
constexpr int kWingmanBuyGuide = 301;
constexpr int kWingmanGiftKind = 2;
constexpr int kGiftEvent = 0;

// Tags 1 to 4 are also handed on as the armory's replace mode, which becomes the kind of its
// cards, so these numbers must stay equal to the slot kinds in WeaponCell.
enum SlotTag { kDroneTag = 1, kFirstGunTag = 2, kKnifeTag = 3, kSecondGunTag = 4, kSkinTag = 5 };

// Four conditions are tested in order and the first that fails ends the offer silently: no
// tutorial runs, the gift's pay switch is on, the UI service allows gifts, and this gift may be
// shown from the weapon screens.
void offerWingmanGift() {
  PayInfoDao* pay = PayInfoDao::getInstance();
  UiService* ui = UiService::getInstance();
  if (GuideService::getInstance()->isGuiding(-1, -1) || !pay->isSwitchOn(kWingmanGiftKind, 0) ||
      !ui->IsShowGift() || !pay->isShowGiftByWeapon(kWingmanGiftKind)) {
    return;
  }
  static_cast<void>(
      ui->showGiftBag(kWingmanGiftKind, 0, nullptr, AFTER_GOTO_NONE, kGiftEvent, false));
}

}  // namespace

// guide_ is set by acceptsTap when a tutorial's tap lands on the card, so the card button and the
// buy button follow the same touch rule. This only reads the click guard; the caller has to set
// it.
bool WeaponCell::acceptsButton(engine::Control::EventType event) const {
  const auto wanted =
      guide_ ? engine::Control::EventType::TOUCH_DOWN : engine::Control::EventType::TOUCH_UP_INSIDE;
  return event == wanted && !isClickGuarded();
}

// A weapon is tried before a wingman. A card that holds only a skin, or nothing, plays the sound
// and goes through the click delay without a purchase.
void WeaponCell::onBuy(engine::Ref* /*sender*/, engine::Control::EventType event) {
  if (!acceptsButton(event))
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  // A second tap within the click delay would open the mall or its message a second time.
  setClickGuarded(true);
  // The callback gets its own reference to the card, so checkPower can still run if the embedding
  // screen has dropped the card by then.
  const engine::RefPtr<WeaponCell> keep(this);
  int guideId = 0;
  if (weapon_) {
    // A "weapon_update" during the purchase can refill the card and replace weapon_; this
    // reference keeps the weapon being bought alive.
    const engine::RefPtr<PlayerWeapons> weapon = weapon_;
    weapon_purchase_view::buyWeapon(*weapon, [keep] { keep->checkPower(); });
    guideId = kWeaponBuyGuide;
  } else if (wingman_) {
    weapon_purchase_view::buyWingman(wingman_->getId());
    guideId = kWingmanBuyGuide;
  }
  // guideId stays 0 when nothing was bought, and then no tutorial step is asked for.
  if (guide_ && guideId != 0)
    static_cast<void>(GuideService::getInstance()->checkNeedGuide(this, guideId, true));
  setClickEnable(kClickDelay);
}

// The event type is not looked at; beginClick alone decides whether the press counts. Wingmen and
// skins have no branch here, so their cards only sound.
void WeaponCell::onDebris(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  if (weapon_) {
    const engine::RefPtr<PlayerWeapons> weapon = weapon_;
    weapon_purchase_view::makeWeapon(*weapon);
  }
  setClickEnable(kClickDelay);
}

// A weapon gets the dialog as an overlay on the current scene, a skin gets a pushed screen, and a
// wingman only the sound. The guard is released at once instead of after the click delay.
void WeaponCell::onEnhance(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  if (weapon_) {
    if (StrengthenDialog* dialog = StrengthenDialog::createInstance()) {
      dialog->initWithData(weapon_.get());
      SceneManager::getInstance()->addNodeToScene(StrengthenDialog::kOverlayName, dialog,
                                                  engine::Vec2(0, 0));
    }
  } else if (skin_) {
    if (SkinLayer* skins = SkinLayer::createInstance())
      SceneManager::getInstance()->pushScene(skins);
  }
  setClickGuarded(false);
}

// The cell does not know its slot itself: it reads the tag of the button's parent. A missing
// button or parent counts as 0, for which armoryForSlot returns null.
void WeaponCell::onChange(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  engine::Layer* screen = armoryForSlot(
      changeControl_ && changeControl_->getParent() ? changeControl_->getParent()->getTag() : 0);
  if (screen)
    SceneManager::getInstance()->pushScene(screen);
  // The guard goes with the tap: a slot that opens nothing leaves the card usable.
  setClickGuarded(false);
}

// Passing the tag on makes the armory's cards equip directly. Tag 4, for example, opens the gun
// tab in replace mode 4, its cards get kind 4, and a tapped gun goes into the second gun slot.
engine::Layer* WeaponCell::armoryForSlot(int tag) {
  switch (tag) {
    case kFirstGunTag:
    case kSecondGunTag:
      return WeaponLayer::createInstance(WeaponLayer::kGunTab, tag);
    case kKnifeTag:
      return WeaponLayer::createInstance(WeaponLayer::kKnifeTab, tag);
    case kDroneTag:
      if (DictionaryDao::getInstance()->findIntValue("isWingmanOpen") != 0)
        return WeaponLayer::createInstance(WeaponLayer::kDroneTab, tag);
      // The message follows whether or not the gift bag came up, and the null result keeps
      // onChange from pushing a screen.
      offerWingmanGift();
      if (PopUpDialog* toast = PopUpDialog::getInstance())
        toast->showMessage(LanguageService::getInstance()->getInternationString("not_open2"));
      return nullptr;
    case kSkinTag:
      return SkinLayer::createInstance();
    default:
      return nullptr;
  }
}
