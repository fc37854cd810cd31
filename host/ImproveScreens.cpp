/*
 * Builds one of four improvement dialogs by name and hands it back through the caller's pointer.
 * The gun and the skin they show are looked up through the DAOs on each call. A new dialog needs
 * its name in both `knows` and `open`, since the two lists are separate.
 */
#include "ImproveScreens.h"

#include "Dao/UserSkinDao.h"
#include "Dao/WeaponsDao.h"
#include "GameUI/Layer/Upgrade/StoneFuseDialog.h"
#include "GameUI/Layer/Upgrade/UpgradeDialog.h"
#include "GameUI/Layer/Weapon/StrengthenDialog.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/UserSkin.h"
#include "Service/Game/UserSkinService.h"

namespace improve_screens {

namespace {

// The sample's first gun, which a new save owns.
constexpr int kFirstGun = 10;

PlayerWeapons* firstGun() {
  return WeaponsDao::getInstance()->findPlayerWeaponsById(kFirstGun);
}

// Matches the id in use against each skin record; null when none carries it.
UserSkin* skinInUse() {
  const int id = UserSkinService::getInstance()->getUsingSkinId();
  for (ModelBase* record : UserSkinDao::getInstance()->findAllUserSkin()) {
    auto* skin = static_cast<UserSkin*>(record);
    if (skin->getUserSkinId() == id)
      return skin;
  }
  return nullptr;
}

}  // namespace

bool knows(const std::string& name) {
  return name == "UpgradeDialog" || name == "UpgradeDialogSkin" || name == "StrengthenDialog" ||
         name == "StoneFuseDialog";
}

bool open(const std::string& name, engine::RefPtr<engine::Node>* shown) {
  if (name == "UpgradeDialog") {
    *shown = UpgradeDialog::createInstance(EM_UPGRADEDIALOG_TYPE_WEAPON, firstGun());
  } else if (name == "UpgradeDialogSkin") {
    *shown = UpgradeDialog::createInstance(EM_UPGRADEDIALOG_TYPE_SKIN, skinInUse());
  } else if (name == "StrengthenDialog") {
    StrengthenDialog* dialog = StrengthenDialog::createInstance();
    // A dialog that was not created skips its data, and the null stored below makes `open` answer
    // false.
    if (dialog)
      dialog->initWithData(firstGun());
    *shown = dialog;
  } else if (name == "StoneFuseDialog") {
    StoneFuseDialog* dialog = StoneFuseDialog::createInstance();
    if (dialog)
      dialog->gotoPage(1);
    *shown = dialog;
  }
  // A name matching no branch leaves `shown` untouched, so it answers false only if the caller
  // passed an empty pointer.
  return *shown != nullptr;
}

}  // namespace improve_screens
