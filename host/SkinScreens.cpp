/*
 * Prepares the player's data so that a quality-up dialog has something to work on, then creates
 * the dialog. Both paths take the item to kTopLevel, save it, and pay in the cost of its step
 * through fund() before the dialog is made. These are changes to the player's own data, and they
 * stay after the dialog is closed.
 */
#include "SkinScreens.h"

#include "Dao/GoodsDao.h"
#include "Dao/UserSkinDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Upgrade/SkinQualityUpDialog.h"
#include "GameUI/Layer/Upgrade/WingmanQualityUpDialog.h"
#include "Model/Data/UserSkin.h"
#include "Model/Data/Wingman.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/QualityStep.h"
#include "Service/Game/UserSkinService.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kSkinDialog = "SkinQualityUpDialog";
constexpr const char* kWingmanDialog = "WingmanQualityUpDialog";
constexpr int kTopLevel = 5;
constexpr int kSampleWingman = 301;

// The goods and diamonds of the step, so that the dialog can raise the item.
bool fund(const QualityStep::Cost& cost) {
  GoodsDao* goods = GoodsDao::getInstance();
  // Only the shortfall is added: with 20 needed and 15 owned, 5 are added, and with 20 or more
  // owned, none. The diamonds below are added in full, whatever the player already has.
  const int missing = cost.needed - goods->getPlayerPropsNumById(cost.goodsId);
  if (missing > 0 && goods->addGoods(cost.goodsId, missing, false).count(cost.goodsId) != 1)
    return false;
  return PlayerService::getInstance()->addDiamond(cost.price, true);
}

engine::Node* wornSkinDialog() {
  UserSkinService* skins = UserSkinService::getInstance();
  UserSkin* worn = skins->getUserSkinState(skins->getUsingSkinId());
  // An ID of -1 is treated like a missing skin.
  if (!worn || worn->getID() == -1)
    return nullptr;
  worn->setLevel(kTopLevel);
  // The level is set before this line because the step's cost is worked out from the skin object
  // itself.
  if (!UserSkinDao::getInstance()->saveUserSkin(worn) || !fund(QualityStep::ofSkin(*worn)))
    return nullptr;
  return SkinQualityUpDialog::createInstance(worn);
}

engine::Node* sampleWingmanDialog() {
  WingmanDao* wingmen = WingmanDao::getInstance();
  // The wingman is added only if not yet owned. The result of adding is ignored, as the second
  // lookup below decides whether it worked.
  if (!wingmen->findEquieWingman(kSampleWingman))
    static_cast<void>(GoodsDao::getInstance()->addGoods(kSampleWingman, 1, false));
  Wingman* owned = wingmen->findEquieWingman(kSampleWingman);
  if (!owned)
    return nullptr;
  owned->setLevel(kTopLevel);
  if (!DataBaseService::getInstance()->saveOrUpdate(owned, true, true) ||
      !fund(QualityStep::ofWingman(kSampleWingman)))
    return nullptr;
  PlayerService::getInstance()->setEquipmentWingmanid(kSampleWingman);
  return WingmanQualityUpDialog::createInstance(wingmen->findWingmanData(kSampleWingman));
}

}  // namespace

namespace skin_screens {

bool knows(const std::string& name) {
  return name == kSkinDialog || name == kWingmanDialog;
}

// Any name but the skin dialog's leads to the wingman dialog, so callers test the name with
// knows() first.
bool open(const std::string& name, engine::RefPtr<engine::Node>* overlay) {
  *overlay = name == kSkinDialog ? wornSkinDialog() : sampleWingmanDialog();
  if (!*overlay)
    LOG_WARNING("gallery: the %s could not be made", name.c_str());
  return *overlay != nullptr;
}

}  // namespace skin_screens
