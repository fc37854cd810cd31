// The outcome of a battle: the win the level scripts left pending.
#include "Service/Game/GameService.h"

#include "Service/Game/BattleBigSkill.h"
#include "engine/base/Log.h"

void GameService::showWin() {
  BattleState& battle = *battle_;
  if (battle.progress.getIswin() || !battle.world.getUserRole())
    return;
  // The check above makes this win a new one.
  static_cast<void>(battle.progress.recordWin());
  // A big skill still playing lets the touches through to the win.
  if (auto* bigSkill = dynamic_cast<BattleBigSkill*>(battle.screenLinks.getBigSkill()))
    bigSkill->endAtWin();
  // The world keeps moving while the win is celebrated.
  setPause(true, false);
  setTarget();
  engine::log("battle: won; there is no victory dialog (WinDialog) to show");
}
