// The battle's calls to the heads-up display of its battle screen: the remaining target, the
// health hint and the health and armour shares.
#include <cstdint>

#include "Model/Config/CrossInfo.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/BattleScreen.h"
#include "Service/Game/GameService.h"
#include "Service/Game/UserSkinService.h"

namespace {

// value x 100 / maximum in whole percent, 0 for a maximum of 0 (no share to show).
float wholePercent(int value, int maximum) {
  if (maximum == 0)
    return 0.0f;
  return static_cast<float>(static_cast<int64_t>(value) * 100 / maximum);
}

}  // namespace

void GameService::setTarget() {
  BattleScreen* screen = battle_->screen;
  const CrossInfo* cross = battle_->crossInfo.get();
  if (!screen || !cross)
    return;
  screen->setTarget(cross->getTargetNum() - battle_->targetNowSize);
  screen->updatePurTime();
}

void GameService::showGuideAddHp(bool show) {
  BattleScreen* screen = battle_->screen;
  const CrossInfo* cross = battle_->crossInfo.get();
  if (screen && battle_->gameing && cross && cross->getBcrossId() == 1)
    screen->showHpGuide(show);
}

void GameService::updateHp(int hp, bool instant) {
  BattleScreen* screen = battle_->screen;
  const BattleRole* role = battleRole();
  if (!screen || !role)
    return;
  const int maxArmor = UserSkinService::getInstance()->getMaxArmor();
  screen->setUserRoleHp(wholePercent(hp, role->getMaxHp()),
                        wholePercent(role->getArmor(), maxArmor), instant);
}
