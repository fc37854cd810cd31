#include "Service/Game/BattleState.h"

std::unique_ptr<BattleState> BattleState::carryStageChoice(const BattleState& previous) {
  auto next = std::make_unique<BattleState>();
  next->crossInfo = previous.crossInfo;
  next->crossmapInfo = previous.crossmapInfo;
  next->playerCrossInfo = previous.playerCrossInfo;
  next->gameModel = previous.gameModel;
  next->endlessNum = previous.endlessNum;
  next->isMianFei = previous.isMianFei;
  next->mapScale = previous.mapScale;
  return next;
}
