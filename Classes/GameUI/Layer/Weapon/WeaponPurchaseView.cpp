#include "GameUI/Layer/Weapon/WeaponPurchaseView.h"

#include <utility>

#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/GetWeaponsDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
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

}  // namespace

namespace weapon_purchase_view {

void showWeaponOutcome(WeaponShop::Outcome outcome, int weaponId, int weaponType,
                       std::function<void()> revealClosed) {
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

void showWingmanOutcome(WeaponShop::Outcome outcome) {
  if (showShortfall(outcome) || outcome != WeaponShop::Outcome::kBought)
    return;
  SoundService::getInstance()->playEffect(kBoughtSound, false);
}

}  // namespace weapon_purchase_view
