#include "GameUI/Layer/Upgrade/SkinQualityUpDialog.h"

#include <string>

#include "Model/Data/UserSkin.h"

SkinQualityUpDialog* SkinQualityUpDialog::createInstance(const UserSkin* skin) {
  return make<SkinQualityUpDialog>(
      "SkinQualityUpDialog", skin ? "skin " + std::to_string(skin->getUserSkinId()) : "no skin");
}
