#include "GameUI/Layer/Tips/GetWeaponsDialog.h"

#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "Model/Config/WingmanInfo.h"

namespace {

constexpr int kKnifeType = 3;
constexpr float kWingmanDisplayFactor = 2.5f;

}  // namespace

GetWeaponsDialog* GetWeaponsDialog::createInstance() {
  return create();
}

void GetWeaponsDialog::showWeapon(int weaponId, int weaponType) {
  weaponId_ = weaponId;
  gun_ = weaponType != kKnifeType;
}

void GetWeaponsDialog::showWingman(int wingmanId) {
  wingmanId_ = wingmanId;
  WingmanInfo* info = WingmanDao::getInstance()->findWingmanData(wingmanId);
  wingmanScale_ =
      info ? static_cast<float>(info->getScale()) / 100.0f * kWingmanDisplayFactor : 0.0f;
}

void GetWeaponsDialog::closeReveal() {
  if (!afterShowItems_.empty())
    GetDialog::showGetDialog(afterShowItems_);
  removeSelf();
}

void GetWeaponsDialog::onEnter() {
  DialogLayer::onEnter();
  show();
}
