/*
 * Checks a price against the player's balance and then charges it in a second call to the player
 * service. Prices come in as positive numbers and are negated for the service, which works with
 * changes to the balance: a price of 30 is passed as -30. A false result therefore means either a
 * shortage or a refused charge.
 */
#include "GameUI/Layer/BattleResult/PriceCharge.h"

#include "GameUI/Layer/Shop/MallDialog.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/Log.h"

namespace PriceCharge {

namespace {

constexpr int kGoldPage = 1;
constexpr int kDiamondPage = 2;

}  // namespace

bool diamondMallOffered() {
  const int codeType = PropertiesService::getInstance()->getIntDataForKey("code_type");
  return codeType != 3 && codeType != 6;
}

bool canPayDiamonds(int price) {
  if (PlayerService::getInstance()->isMoreDiamond(-price, true))
    return true;
  if (diamondMallOffered())
    static_cast<void>(MallDialog::showMallDialog(kDiamondPage, nullptr, {}, false));
  return false;
}

bool payGold(int price) {
  PlayerService* player = PlayerService::getInstance();
  if (!player->isThereEnoughMoney(-price, true)) {
    static_cast<void>(MallDialog::showMallDialog(kGoldPage, nullptr, {}, false));
    return false;
  }
  if (!player->addMoney(-price, true)) {
    LOG_WARNING("the price of %d gold was not taken", price);
    return false;
  }
  return true;
}

bool payDiamonds(int price) {
  if (!canPayDiamonds(price))
    return false;
  // A refusal at this point opens no mall, since the balance was already found sufficient.
  if (!PlayerService::getInstance()->addDiamond(-price, true)) {
    LOG_WARNING("the price of %d diamonds was not taken", price);
    return false;
  }
  return true;
}

}  // namespace PriceCharge
