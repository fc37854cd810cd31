#include "GameUI/Layer/Upgrade/UpgradeDialog.h"

#include <string>

#include "Model/Config/WingmanInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/UserSkin.h"

namespace {

// The item as the notice names it.
std::string itemName(engine::Ref* item) {
  if (const auto* weapon = dynamic_cast<const PlayerWeapons*>(item))
    return "weapon " + std::to_string(weapon->getId());
  if (const auto* skin = dynamic_cast<const UserSkin*>(item))
    return "skin " + std::to_string(skin->getUserSkinId());
  if (const auto* wingman = dynamic_cast<const WingmanInfo*>(item))
    return "wingman " + std::to_string(wingman->getId());
  return "no item";
}

}  // namespace

UpgradeDialog* UpgradeDialog::createInstance(EM_UPGRADEDIALOG_TYPE kind, engine::Ref* item) {
  return make<UpgradeDialog>(
      "UpgradeDialog", "kind " + std::to_string(static_cast<int>(kind)) + ", " + itemName(item));
}
