/*
 * Turns the outcome of a WeaponShop call into what the player sees and hears. Each public function
 * runs the purchase first and then passes the outcome on. Shortfalls are handled in one place for
 * weapons and wingmen alike, and success adds a sound, with a reveal dialog for weapons only.
 */
#include "GameUI/Layer/Weapon/WeaponPurchaseView.h"

#include <utility>

#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/GetWeaponsDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/SoundService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"

namespace {

constexpr const char* kBoughtSound = "wq_buyweapon";
constexpr int kVariantWithoutDiamondMall1 = 3;
constexpr int kVariantWithoutDiamondMall2 = 6;

// The mall or the message for a purchase that could not be paid; true when the outcome was
// one of those.
bool showShortfall(WeaponShop::Outcome outcome) {
  // True means the shortfall is dealt with and the caller should stop, not that something
  // appeared: for diamonds it is also returned in variants 3 and 6, where no mall opens.
  switch (outcome) {
    case WeaponShop::Outcome::kShortOfGold:
      static_cast<void>(MallDialog::showMallDialog(MALL_GOLD, nullptr, {}, false));
      return true;
    case WeaponShop::Outcome::kShortOfDiamonds: {
      const int variant = PropertiesService::getInstance()->getIntDataForKey("code_type");
      if (variant != kVariantWithoutDiamondMall1 && variant != kVariantWithoutDiamondMall2)
        static_cast<void>(MallDialog::showMallDialog(MALL_DIAMOND, nullptr, {}, false));
      return true;
    }
    case WeaponShop::Outcome::kShortOfPieces:
      if (PopUpDialog* toast = PopUpDialog::getInstance())
        toast->showMessage(LanguageService::getInstance()->getInternationString("no_piece"));
      return true;
    default:
      return false;
  }
}

// The callback is handed on only when a reveal is created. After a shortfall, a refusal or a
// failed creation it is dropped without being run, so callers must not rely on it for cleanup.
void showWeaponOutcome(WeaponShop::Outcome outcome, int weaponId, int weaponType,
                       std::function<void()> revealClosed) {
  // showShortfall comes first because it also opens the mall or message. The second test stops
  // outcomes that are neither a shortfall nor a purchase.
  if (showShortfall(outcome) || outcome != WeaponShop::Outcome::kBought)
    return;
  SoundService::getInstance()->playEffect(kBoughtSound, false);
  GetWeaponsDialog* reveal = GetWeaponsDialog::createInstance();
  if (!reveal)
    return;  // logged by createInstance
  reveal->showWeapon(weaponId, weaponType);
  reveal->setCloseCallback(std::move(revealClosed));
  SceneManager::getInstance()->addNodeToScene(GetWeaponsDialog::kOverlayName, reveal,
                                              engine::Vec2(0, 0));
}

}  // namespace

namespace weapon_purchase_view {

void buyWeapon(const PlayerWeapons& weapon, std::function<void()> revealClosed) {
  showWeaponOutcome(WeaponShop::buyWeapon(weapon.getId()), weapon.getId(), weapon.getWType(),
                    std::move(revealClosed));
}

void buyWingman(int wingmanId) {
  const WeaponShop::Outcome outcome = WeaponShop::buyWingman(wingmanId);
  // The shortfall display must run whatever the outcome, so it stands before the test for kBought.
  if (!showShortfall(outcome) && outcome == WeaponShop::Outcome::kBought)
    SoundService::getInstance()->playEffect(kBoughtSound, false);
}

void makeWeapon(const PlayerWeapons& weapon) {
  // The empty callback means nothing of the caller's runs when the reveal closes.
  showWeaponOutcome(WeaponShop::makeWeapon(weapon.getId()), weapon.getId(), weapon.getWType(), {});
}

}  // namespace weapon_purchase_view
