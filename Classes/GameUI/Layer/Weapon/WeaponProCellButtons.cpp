// The properties panel's improvement buttons: level-up, quality-up and strengthen, each opening
// its dialog over the running scene.
#include <string>

#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Upgrade/SkinQualityUpDialog.h"
#include "GameUI/Layer/Upgrade/UpgradeDialog.h"
#include "GameUI/Layer/Upgrade/WingmanQualityUpDialog.h"
#include "GameUI/Layer/Weapon/StrengthenDialog.h"
#include "GameUI/Layer/Weapon/WeaponProCell.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/UserSkin.h"
#include "Model/Data/Wingman.h"
#include "Service/Game/SoundService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"

namespace {

constexpr const char* kTapSound = "zy_button";
// Level 5 is the first that counts as full: level 4 still opens the dialog, level 5 shows the
// message.
constexpr int kLastLevelBelowMax = 4;

}  // namespace

void WeaponProCell::addOverlay(const char* name, engine::Node* dialog) {
  // Lets callers pass the result of a createInstance call directly, without testing it.
  if (dialog)
    SceneManager::getInstance()->addNodeToScene(name, dialog, engine::Vec2(0, 0));
}

void WeaponProCell::showMessage(const std::string& key) {
  if (PopUpDialog* toast = PopUpDialog::getInstance())
    toast->showMessage(LanguageService::getInstance()->getInternationString(key));
}

// The event type is not looked at, so the guard is what turns away a tap while another is being
// handled. The item kind then decides between the level dialog and that kind's "level max"
// message.
void WeaponProCell::onStar(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  if (skin_) {
    if (skin_->getLevel() > kLastLevelBelowMax)
      showMessage("skin_level_max");
    else
      addOverlay(UpgradeDialog::kOverlayName,
                 UpgradeDialog::createInstance(EM_UPGRADEDIALOG_TYPE_SKIN, skin_.get()));
  } else if (weapon_) {
    if (weapon_->getLevel() > kLastLevelBelowMax)
      showMessage("weapon_level_max");
    else
      addOverlay(UpgradeDialog::kOverlayName,
                 UpgradeDialog::createInstance(EM_UPGRADEDIALOG_TYPE_WEAPON, weapon_.get()));
  } else if (wingman_) {
    // A wingman's level is in the player's record, not in the kind held here. Without a record
    // neither message nor dialog appears, though the tap sound has played.
    Wingman* owned = WingmanDao::getInstance()->findEquieWingman(wingman_->getId());
    if (owned && owned->getLevel() > kLastLevelBelowMax)
      showMessage("wingman_level_max");
    else if (owned)
      addOverlay(UpgradeDialog::kOverlayName,
                 UpgradeDialog::createInstance(EM_UPGRADEDIALOG_TYPE_WINGMAN, wingman_.get()));
  }
  // Every path after a successful beginClick must reach this line; an early return in between
  // would leave the guard up and later taps refused.
  setClickGuarded(false);
}

// Level and quality step are not checked again here; setEquipStates shows this button only when
// they allow the step. With a weapon held, only the sound plays.
void WeaponProCell::onUp(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  if (wingman_)
    addOverlay(WingmanQualityUpDialog::kOverlayName,
               WingmanQualityUpDialog::createInstance(wingman_.get()));
  else if (skin_)
    addOverlay(SkinQualityUpDialog::kOverlayName, SkinQualityUpDialog::createInstance(skin_.get()));
  setClickGuarded(false);
}

void WeaponProCell::onSynthesis(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  if (weapon_) {
    // The dialog is given its weapon before it joins the scene. If none is created, both steps are
    // skipped and the guard is still released below.
    if (StrengthenDialog* dialog = StrengthenDialog::createInstance()) {
      dialog->initWithData(weapon_.get());
      addOverlay(StrengthenDialog::kOverlayName, dialog);
    }
  }
  setClickGuarded(false);
}
