#include "Action/DropPropAddGoods.h"

#include "Dao/GoodsDao.h"
#include "Model/Config/GoodsDropInfo.h"
#include "Service/Game/GameService.h"
#include "engine/base/Log.h"

void DropPropAddGoods::exec(GameEvent* event) {
  auto* drop = dynamic_cast<GoodsDropInfo*>(event ? event->getRecordData("dropInfo") : nullptr);
  if (!drop) {
    LOG_WARNING("DropPropAddGoods: the event carries no drop record; nothing credited");
    return;
  }
  // What was really credited shows in the save; the battle counts the drop as it fell.
  static_cast<void>(GoodsDao::getInstance()->addGoods(drop->getGoosId(), drop->getCount(), false));
  if (drop->getGoosId() != kGold)
    return;
  GameService* battle = GameService::getInstance();
  // Counted first, so that the refreshed counter shows the new gold.
  battle->setGetMoney(battle->getGetMoney() + drop->getCount());
  battle->addProp(kGoldCounter);
}
