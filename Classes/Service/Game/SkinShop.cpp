/*
 * Sells one skin through a chain of early exits: the row and the configuration are checked first,
 * then the diamonds, then payment and grant run together, and the events are reported after that
 * step succeeds.
 */
#include "Service/Game/SkinShop.h"

#include <string>

#include "Dao/GoodsDao.h"
#include "Model/Config/UserSkinInfo.h"
#include "Model/Data/UserSkin.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PaidStep.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UserSkinService.h"

namespace {

constexpr int kSkinDiamondEvent = 610000;
constexpr int kSkinBoughtEvent = 160000;

}  // namespace

SkinShop::Outcome SkinShop::buySkin(int skinId) {
  UserSkinService* skins = UserSkinService::getInstance();
  UserSkin* row = skins->getUserSkinState(skinId);
  const UserSkinInfo* info = skins->getSkinInfo(skinId);
  // Only state 0 can be bought, and an id of -1 counts as no row.
  if (!row || row->getID() == -1 || row->getState() != 0 || !info || info->getId() != skinId ||
      info->getBuyPrice() < 0)
    return Outcome::kNotSold;
  const int price = info->getBuyPrice();
  if (!PlayerService::getInstance()->isMoreDiamond(-price, true))
    return Outcome::kShortOfDiamonds;
  if (!paid_step::payAndApply("the purchase of skin", skinId, price, true, [skinId] {
        // Its answer decides the paid step: a result without `skinId` means the grant was not
        // credited.
        return GoodsDao::getInstance()->addGoods(skinId, 1, false).count(skinId) == 1;
      })) {
    row->setState(0);  // the cached row must not show a grant the save does not hold
    return Outcome::kNotSaved;
  }
  // Skin 12 gives event 610012, while the purchase event below keeps one id and carries the skin
  // as text.
  JniService::onEventDiamondByCost(kSkinDiamondEvent + skinId, price);
  JniService::onEventOneByOne(kSkinBoughtEvent, "skin_buy", std::to_string(skinId), "", "");
  return Outcome::kBought;
}
