/*
 * Runs the buy and wear actions for skins and tells the caller whether the skin was bought or put
 * on. Both leave the change itself to the skin services and add the sound, message or mall around
 * it. They work by skin id and keep no state.
 */
#include "GameUI/Layer/Skin/SkinActions.h"

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/BattleResult/PriceCharge.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Model/Data/UserSkin.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SkinShop.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"

namespace {

constexpr int kPowerBuff = 41;

void toast(const std::string& text) {
  if (PopUpDialog* popUp = PopUpDialog::getInstance())
    popUp->showMessage(text);
}

}  // namespace

namespace skin_actions {

bool buy(int skinId) {
  switch (SkinShop::buySkin(skinId)) {
    case SkinShop::Outcome::kBought:
      SoundService::getInstance()->playEffect("wq_upweapon", false);
      toast(LanguageService::getInstance()->getInternationString("GOUMAI"));
      return true;
    case SkinShop::Outcome::kShortOfDiamonds:
      // Opening the mall does not complete the purchase, so the result is still false.
      if (PriceCharge::diamondMallOffered())
        static_cast<void>(MallDialog::showMallDialog(MALL_DIAMOND, nullptr, {}, false));
      return false;
    default:
      return false;
  }
}

bool wear(int skinId) {
  UserSkinService* skins = UserSkinService::getInstance();
  const UserSkin* row = skins->getUserSkinState(skinId);
  // Refuses a skin with no row, with the id -1 or with state 0.
  if (!row || row->getID() == -1 || row->getState() == 0)
    return false;
  const BuffHelper* buffs = skins->getBuffHelper();
  // Read before useSkin, so addZhanLi gets the value from before the change; without a helper it
  // is 0.
  const int power = buffs ? buffs->getBuffValue(kPowerBuff) : 0;
  skins->useSkin(skinId);
  GameService::getInstance()->addZhanLi(power, false);
  toast(DictionaryDao::getInstance()->findInfoStringValue("zhuangbeiskin"));
  return true;
}

}  // namespace skin_actions
