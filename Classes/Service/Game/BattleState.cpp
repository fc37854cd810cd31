/*
 * Builds the next battle from defaults, copying only the stage choice.
 */
#include "Service/Game/BattleState.h"

std::unique_ptr<BattleState> BattleState::carryStageChoice(const BattleState& previous) {
  auto next = std::make_unique<BattleState>();
  next->stage = previous.stage;
  return next;
}
