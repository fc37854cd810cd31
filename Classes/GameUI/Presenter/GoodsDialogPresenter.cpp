/*
 * Shows what the player was granted. Plain goods go straight to GetDialog's static call, while a
 * weapon or wingman gets a new GetWeaponsDialog, which is filled first and then put on the scene
 * through the shared addReveal.
 */
#include "GameUI/Presenter/GoodsDialogPresenter.h"

#include "GameUI/Layer/Tips/GetDialog.h"
#include "GameUI/Layer/Tips/GetWeaponsDialog.h"
#include "Util/SceneManager.h"
#include "engine/base/Geometry.h"

namespace {

void addReveal(GetWeaponsDialog* dialog) {
  SceneManager::getInstance()->addNodeToScene("GetWeaponsDialog", dialog, engine::Vec2(0, 0));
}

}  // namespace

GoodsDialogPresenter* GoodsDialogPresenter::getInstance() {
  static GoodsDialogPresenter* instance = new GoodsDialogPresenter();
  return instance;
}

void GoodsDialogPresenter::presentGoods(int goodsId, int count) {
  GetDialog::showGetDialog(goodsId, count, 0, 0, 0, 0, 0, 0);
}

void GoodsDialogPresenter::presentGoodsList(const std::map<int, int>& goods) {
  GetDialog::showGetDialog(goods);
}

void GoodsDialogPresenter::presentWeapon(int weaponId, int weaponType) {
  GetWeaponsDialog* dialog = GetWeaponsDialog::createInstance();
  // Without a dialog there is nothing to fill, so the reveal is dropped and the caller is not
  // told.
  if (!dialog)
    return;
  dialog->showWeapon(weaponId, weaponType);
  addReveal(dialog);
}

void GoodsDialogPresenter::presentWingman(int wingmanId) {
  GetWeaponsDialog* dialog = GetWeaponsDialog::createInstance();
  if (!dialog)
    return;
  dialog->showWingman(wingmanId);
  addReveal(dialog);
}
