// The battle's items as the battle screen's buttons use them: grenades and the big skill (see
// GameService.h).
#include "Dao/GoodsDao.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/PlayerProps.h"
#include "Service/Game/BattleBigSkill.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "engine/base/Log.h"

namespace {

constexpr int kFirstGuide = 1;
// These two numbers are the kinds consumeProps accepts.
constexpr int kGrenadeItem = 2;
constexpr int kBigSkillItem = 3;

// While this holds, throwGrenade neither asks the player to buy nor takes a grenade from the
// stock.
[[nodiscard]] bool inFirstTutorial() {
  return GuideService::getInstance()->isGuiding(kFirstGuide, -1);
}

}  // namespace

// A throw needs a running, unpaused battle and a character not busy with a skill. PVP stages leave
// before the stock is read, so they need no grenade row.
void GameService::throwGrenade(engine::Ref* /*sender*/) {
  BattleRole* role = getUserRole();
  if (!role || !getGameing() || getPause() || role->getSkilling())
    return;
  const CrossInfo* stage = getCrossInfo();
  if (stage && stage->getCrossType() == CROSS_TYPE_PVP) {
    // A throw on a PVP stage is free; whether it started changes nothing here.
    static_cast<void>(role->throwGrenade());
    return;
  }
  GoodsDao* goods = GoodsDao::getInstance();
  const PlayerProps* grenades = goods->getGamePlayerPropsById(GoodsDao::kGrenade);
  if (!grenades) {
    LOG_WARNING("GameService::throwGrenade: the player has no grenade row");
    return;
  }
  // With a count of 0 outside the tutorial, the press opens the buy prompt and throws nothing; the
  // player has to press again after paying.
  if (grenades->getNum() <= 0 && !inFirstTutorial()) {
    buyGreandeCancle();
    return;
  }
  // The grenade is deducted only after the character reports that the throw started, so a refused
  // throw costs nothing.
  if (role->throwGrenade() && !inFirstTutorial())
    goods->addGoods(GoodsDao::kGrenade, -1, false);
}

// Does not check the pause, unlike throwGrenade.
void GameService::throwGrenadeOut() {
  BattleRole* role = getUserRole();
  if (role && getGameing())
    role->throwGrenadeOut();
}

void GameService::showBigSkill(engine::Ref* /*sender*/) {
  BattleRole* role = getUserRole();
  // bigKillCheck stands last, so the character is asked only when the battle is running and
  // neither won nor waiting to show its win.
  if (!role || getIswin() || !getGameing() || getNeedShowWin() || !role->bigKillCheck())
    return;
  auto* bigSkill = dynamic_cast<BattleBigSkill*>(getBigSkill());
  if (!bigSkill) {
    LOG_WARNING("GameService::showBigSkill: the battle has no big skill layer");
    return;
  }
  bigSkill->show();
  setPause(true, true);
  engine::log("battle: the big skill plays");
}

// Passes a null sender, which both handlers ignore. Any other kind does nothing.
void GameService::consumeProps(int kind) {
  if (kind == kGrenadeItem)
    throwGrenade(nullptr);
  else if (kind == kBigSkillItem)
    showBigSkill(nullptr);
}
