/*
 * Takes payment for one wingman draw, then does the bookkeeping that goes with it. `pay` picks
 * coupon or price, and only after that has succeeded are the events sent, the counter raised, the
 * sound played and the task advanced. A false result therefore means that none of those steps ran.
 */
#include "GameUI/Layer/Treasure/WingmanDrawPurchase.h"

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "GameUI/Layer/BattleResult/PriceCharge.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/TaskService.h"
#include "engine/base/Log.h"

bool WingmanDrawPurchase::pay(const WingmanDrawKind& kind, bool mallOnDiamondShortage) {
  // One coupon covers the whole draw: a gold ten with a 710 in hand costs that coupon and none of
  // the 45000 gold.
  const bool withCoupon =
      kind.coupon != 0 && GoodsDao::getInstance()->getGamePlayerPropsNumById(kind.coupon) > 0;
  // Only the chosen way is tried; a coupon that could not be taken does not fall back to the
  // price.
  if (withCoupon ? !takeCoupon(kind.coupon) : !takePrice(kind, mallOnDiamondShortage))
    return false;
  if (!withCoupon && kind.costEvent != 0)
    JniService::onEventDiamondByCost(kind.costEvent, kind.price);
  JniService::onEventOneByOne(kind.event, kind.eventName, "0", "", "");
  raiseCounter(kind);
  count(kind);
  return true;
}

bool WingmanDrawPurchase::takeCoupon(int coupon) {
  if (GoodsDao::getInstance()->changePlayerProps(coupon, -1, true).saved)
    return true;
  LOG_WARNING("wingman draw: the coupon %d was not taken; no draw", coupon);
  return false;
}

// Gold, and diamonds when the mall may be offered, are charged through `PriceCharge`. Otherwise
// the balance is tested and charged here, and a false from either step ends the draw.
bool WingmanDrawPurchase::takePrice(const WingmanDrawKind& kind, bool mallOnDiamondShortage) {
  PlayerService* player = PlayerService::getInstance();
  if (!kind.diamonds)
    return PriceCharge::payGold(kind.price);
  if (mallOnDiamondShortage)
    return PriceCharge::payDiamonds(kind.price);
  if (!player->isMoreDiamond(-kind.price, true))
    return false;
  if (player->addDiamond(-kind.price, true))
    return true;
  LOG_WARNING("wingman draw: the price of %d diamonds was not taken; no draw", kind.price);
  return false;
}

// Adds one to the stored count, 3 becoming 4. A failed write is only logged, since the draw is
// already paid.
void WingmanDrawPurchase::raiseCounter(const WingmanDrawKind& kind) {
  if (!kind.counterKey)
    return;
  if (!DictionaryDao::getInstance()->setValue(counter(kind.counterKey) + 1, kind.counterKey, true))
    LOG_WARNING("wingman draw: the counter \"%s\" was not raised", kind.counterKey);
}

void WingmanDrawPurchase::count(const WingmanDrawKind& kind) {
  SoundService::getInstance()->playEffect(kind.sound, false);
  TaskService::getInstance()->checkTask(EM_TASK_WINGMAN_DRAW, kind.taskAmount);
}

int WingmanDrawPurchase::counter(const char* key) {
  return DictionaryDao::getInstance()->findIntValue(key);
}
