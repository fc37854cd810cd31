/*
 * Makes one of four popups from its gallery name and hands it over in `shown`, unplaced. The two
 * power-up names share one dialog class and differ only in the earlier health they pass: 0 picks
 * the power variant, a positive value the health variant. `knows` comes first, since a foreign
 * name leaves `shown` untouched.
 */
#include "PopupScreens.h"

#include <algorithm>

#include "GameUI/Layer/Tips/EnhancementDialog.h"
#include "GameUI/Layer/Tips/UpZhanLiDialog.h"
#include "GameUI/Layer/Tips/VipUpDialog.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/UserSkinService.h"

namespace popup_screens {

namespace {

// The rise of health the gallery's health variant shows; the health before stays above 0, which
// would choose the power variant.
constexpr int kHealthRise = 20;

// Health of 120 gives 100; health of 15 would give -5 and is raised to 1.
int healthBeforeRise() {
  const int health =
      UserSkinService::getInstance()->getBuffHelper()->getBuffValue(UpZhanLiDialog::kHealthBuff);
  return std::max(health - kHealthRise, 1);
}

}  // namespace

bool knows(const std::string& name) {
  return name == "UpZhanLiDialog" || name == "UpZhanLiDialogHealth" || name == "VipUpDialog" ||
         name == "EnhancementDialog";
}

bool open(const std::string& name, engine::RefPtr<engine::Node>* shown) {
  if (name == "UpZhanLiDialog")
    *shown = UpZhanLiDialog::createInstance(0);
  else if (name == "UpZhanLiDialogHealth")
    *shown = UpZhanLiDialog::createInstance(healthBeforeRise());
  else if (name == "VipUpDialog")
    *shown = VipUpDialog::createInstance();
  else if (name == "EnhancementDialog")
    *shown = EnhancementDialog::createInstance();
  return *shown != nullptr;
}

}  // namespace popup_screens
