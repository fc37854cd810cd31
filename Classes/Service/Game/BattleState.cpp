#include "Service/Game/BattleState.h"

namespace {

template <typename T>
void removeFrom(engine::Vector<T>& list, engine::Ref* object) {
  for (std::ptrdiff_t i = list.size() - 1; i >= 0; --i) {
    if (static_cast<engine::Ref*>(list.at(i)) == object)
      list.erase(i);
  }
}

}  // namespace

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

void BattleState::flush() {
  if (!removeArray.empty()) {
    // Taken out of the queue first: releasing a sprite may queue another removal.
    engine::Vector<engine::Ref*> removed;
    removed.swap(removeArray);
    for (engine::Ref* object : removed) {
      removeFrom(moves, object);
      removeFrom(enemys, object);
      removeFrom(obstacles, object);
      removeFrom(props, object);
      if (terrain)
        terrain->removeShape(dynamic_cast<CollisionShape*>(object));
    }
  }
  if (!addMoves.empty()) {
    moves.pushBack(addMoves);
    addMoves.clear();
  }
}

void BattleState::flushAddedEnemies() {
  if (addEnemys.empty())
    return;
  enemys.pushBack(addEnemys);
  addEnemys.clear();
}

void BattleState::clearLists() {
  moves.clear();
  addMoves.clear();
  enemys.clear();
  addEnemys.clear();
  obstacles.clear();
  props.clear();
  elementMoveSprites.clear();
  gainFonts.clear();
  removeArray.clear();
  visibleEnemies.clear();
}
