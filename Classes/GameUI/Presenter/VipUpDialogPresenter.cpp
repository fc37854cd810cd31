#include "GameUI/Presenter/VipUpDialogPresenter.h"

#include "GameUI/Layer/Tips/VipUpDialog.h"
#include "Util/SceneManager.h"

VipUpDialogPresenter* VipUpDialogPresenter::getInstance() {
  static VipUpDialogPresenter* instance = new VipUpDialogPresenter();
  return instance;
}

void VipUpDialogPresenter::presentVipUp() {
  // The popup cannot be read: logged by its screen base, and nothing is shown.
  if (VipUpDialog* popup = VipUpDialog::createInstance())
    SceneManager::getInstance()->addNodeToScene(VipUpDialog::kOverlayName, popup,
                                                engine::Vec2::ZERO);
}
