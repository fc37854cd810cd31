// A tap on the weapon card: the tutorial's touch-down rule, the grid's click callback and the
// replace mode that puts the tapped item straight into one equipment slot.
#include <string>

#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Notice/ActivityDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Weapon/WeaponCell.h"
#include "Model/Config/GunInfo.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "Util/SceneManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"

namespace {

// Equipment slots are numbered differently from the card kinds: kind 3 writes slot 0, kind 2 slot
// 1, kind 4 slot 2 and kind 1 the drone slot 5. Never use one number for the other.
constexpr int kKnifeEquipSlot = 0;
constexpr int kFirstGunEquipSlot = 1;
constexpr int kSecondGunEquipSlot = 2;
constexpr int kDroneEquipSlot = 5;
constexpr int kOwnedStatus = 1;
constexpr int kKnifeType = 3;
constexpr int kFirstSignInCondition = 100;
constexpr int kLastSignInCondition = 999;
constexpr int kSignInNotice = 1;
constexpr size_t kTextSize = 256;
constexpr const char* kTapSound = "zy_button";
constexpr const char* kEquipSound = "wq_zhuang";

std::string translated(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

void message(const char* key) {
  if (PopUpDialog* toast = PopUpDialog::getInstance())
    toast->showMessage(translated(key));
}

// Both ends of the range count: open conditions 100 and 999 pass, 99 and 1000 do not. A null
// weapon, a knife or a weapon without gun data gives false.
bool isSignInGun(const PlayerWeapons* weapon) {
  const GunInfo* gun = weapon ? weapon->getGunInfo() : nullptr;
  if (!gun || weapon->getWType() == kKnifeType)
    return false;
  return gun->getOpenCondition() >= kFirstSignInCondition &&
         gun->getOpenCondition() <= kLastSignInCondition;
}

}  // namespace

// Not a plain test: it sets or clears guide_ and ends the running tutorial step, so call it once
// for each event. onWeapon calls it before looking at the click guard, so the flag is kept up to
// date even for a tap the guard then drops.
bool WeaponCell::acceptsTap(engine::Control::EventType event) {
  if (event == engine::Control::EventType::TOUCH_DOWN) {
    GuideService* guide = GuideService::getInstance();
    if (!guide->isGuiding(-1, -1))
      return false;
    // From here until the flag is cleared, the buy button acts on touch down too, through
    // acceptsButton.
    guide_ = true;
    guide->initAdjustScale();
    guide->endGuide();
    return true;
  }
  if (event != engine::Control::EventType::TOUCH_UP_INSIDE)
    return false;
  if (!guide_)
    return true;
  // The touch up of a tutorial's tap is swallowed; once no tutorial runs the flag goes, so
  // that the next ordinary tap acts.
  if (!GuideService::getInstance()->isGuiding(-1, -1))
    guide_ = false;
  // The touch up that clears the flag is itself still refused, because its touch down has already
  // acted.
  return false;
}

// The replace branch does not take the guard here; the replace methods take it once an equip
// succeeds, so a refused item leaves the card tappable. A drone-slot card without a wingman falls
// through to replaceWeapon, which answers with a message if there is no weapon either.
void WeaponCell::onWeapon(engine::Ref* /*sender*/, engine::Control::EventType event) {
  if (!acceptsTap(event) || isClickGuarded())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  if (kind_ >= kDroneSlot && kind_ <= kSecondGunSlot) {
    if (kind_ == kDroneSlot && wingman_)
      replaceWingman();
    else
      replaceWeapon();
    return;
  }
  // Set before the callback, so a second tap cannot run it again within the delay. The callback
  // receives null when the card holds no item of the kind it reports.
  setClickGuarded(true);
  if (clickCallback_ && (kind_ == kGridGun || kind_ == kPickWeapon || kind_ == kGridKnife))
    clickCallback_(weapon_.get());
  else if (clickCallback_ && kind_ == kGridDrone)
    clickCallback_(wingman_.get());
  setClickEnable(kClickDelay);
}

// Needs wingman_ to be set, which onWeapon checks. Possession is tested before the slot, so the
// two refusals give different messages.
void WeaponCell::replaceWingman() {
  const int id = wingman_->getId();
  if (!WingmanDao::getInstance()->findEquieWingman(id)) {
    message("cant_equip");
    return;
  }
  PlayerService* player = PlayerService::getInstance();
  if (player->isExistEquipmentWeapon(kDroneEquipSlot, id)) {
    message("Drone_equiped");
    return;
  }
  setClickGuarded(true);
  player->setEquipmentWingmanid(id);
  SoundService::getInstance()->playEffect(kEquipSound, false);
  equipped(shownName_);
}

// Only status 1 may be equipped. An unowned gun from the sign-in range opens the sign-in notice
// instead, and anything else, an empty card included, is refused with a message.
void WeaponCell::replaceWeapon() {
  if (weapon_ && weapon_->getStatus() == kOwnedStatus) {
    replaceWithOwnedWeapon(*weapon_);
    return;
  }
  if (!isSignInGun(weapon_.get())) {
    message("cant_equip");
    return;
  }
  if (ActivityDialog* centre = ActivityDialog::createInstance(kSignInNotice))
    SceneManager::getInstance()->addNodeToScene("ActivityDialog", centre, engine::Vec2(0, 0));
}

// Puts a gun or knife into the slot named by kind_. When the gun already lies in the other gun
// slot the two are swapped, so one gun does not fill both. A weapon already in the wanted slot, or
// of the wrong type for it, ends in the "weapon_equiped" message.
void WeaponCell::replaceWithOwnedWeapon(PlayerWeapons& weapon) {
  PlayerService* player = PlayerService::getInstance();
  const int id = weapon.getId();
  // Both ids are read before the first write, because the swap needs the old values. With 10 in
  // the first slot and 20 in the second, tapping 20 for the first slot writes 20 there and then 10
  // into the second.
  const int first = player->getEquipmentWeaponId(kFirstGunEquipSlot);
  const int second = player->getEquipmentWeaponId(kSecondGunEquipSlot);
  const bool gun = weapon.getWType() != kKnifeType;
  if (kind_ == kFirstGunSlot && gun && id != first) {
    player->setEquipmentWeaponId(kFirstGunEquipSlot, id);
    if (id == second)
      player->setEquipmentWeaponId(kSecondGunEquipSlot, first);
  } else if (kind_ == kSecondGunSlot && gun && id != second) {
    // An empty second slot (0) has no gun to swap back, so moving the only gun over would leave
    // nothing for the first slot.
    if (second == 0 && id == first) {
      message("cant_equip");
      return;
    }
    player->setEquipmentWeaponId(kSecondGunEquipSlot, id);
    if (second != 0 && id == first)
      player->setEquipmentWeaponId(kFirstGunEquipSlot, second);
  } else if (kind_ == kKnifeSlot && !gun && !player->isExistEquipmentWeapon(kKnifeEquipSlot, id)) {
    player->setEquipmentWeaponId(kKnifeEquipSlot, id);
  } else {
    message("weapon_equiped");
    return;
  }
  setClickGuarded(true);
  SoundService::getInstance()->playEffect(kEquipSound, false);
  // Posted while the armory is still in place, before equipped() makes it leave.
  engine::NotificationCenter::getInstance()->postNotification("weapon_update");
  equipped(shownName_);
}

void WeaponCell::equipped(const std::string& name) {
  // Formatted before leaving, since name refers to the card's own shownName_.
  std::string text = ConfigFormat::format(translated("equip_success"), kTextSize, name);
  // The armory may be gone once it has left; the event goes out from this cell's own copy.
  engine::RefPtr<WeaponCell> keep(this);
  leave();
  // The event carries the address of a local string, valid only during the dispatch; a listener
  // that needs the text later must copy it.
  engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("showEquiped", &text);
}

// The exit callback replaces the pop altogether, so whoever sets it has to close the armory
// itself.
void WeaponCell::leave() {
  if (exitCallback_)
    exitCallback_();
  else
    SceneManager::getInstance()->popScene();
}
