// The battle's blood pack and the revival the revival offer pays for.
#include <algorithm>

#include "Dao/GoodsDao.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/PlayerProps.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "engine/base/Log.h"

namespace {

constexpr int kFirstGuide = 1;
// A revival of a stage whose target was run out gives back this much of it, and as many
// seconds of its clock.
constexpr int kTargetGivenBack = 30;
// The counters shown again after a revival.
constexpr int kBloodBagCounter = 1;
constexpr int kGrenadeCounter = 3;
constexpr int kNoRow = -1;

}  // namespace

bool GameService::addHp(engine::Ref* /*sender*/) {
  BattleRole* role = getUserRole();
  if (!role || getPause() || role->getHp() >= role->getMaxHp())
    return false;
  GoodsDao* goods = GoodsDao::getInstance();
  const PlayerProps* bags = goods->getGamePlayerPropsById(kBloodBag);
  if (!bags) {
    LOG_WARNING("the blood bags cannot be read from the save; none is used");
    return false;
  }
  if (bags->getId() == kNoRow)
    return false;
  const bool firstTutorial = GuideService::getInstance()->isGuiding(kFirstGuide, -1);
  if (bags->getNum() < 1 && !firstTutorial) {
    buyHPCancle();
    return false;
  }
  role->useBlood();
  if (!firstTutorial)
    (void)goods->addGoods(kBloodBag, -1, false);  // what was taken needs no answer
  if (BattleScreen* screen = getBattleScreen())
    screen->useBloodSuccess();
  return true;
}

void GameService::giveBackOverrunTarget() {
  const CrossInfo* cross = getCrossInfo();
  if (!cross || cross->getTargetNum() != getTargetNowSize())
    return;
  setTargetNowSize(cross->getTargetNum() - kTargetGivenBack);
  setCrossTime(std::max(getCrossTime() - kTargetGivenBack, 0));
}

void GameService::reLive(int /*unused*/) {
  BattleRole* role = getUserRole();
  if (!role)
    return;
  setPause(false, true);
  giveBackOverrunTarget();
  battle_->world.reliveNpc();
  role->relive();
  addProp(kBloodBagCounter);
  addProp(kGrenadeCounter);
}
