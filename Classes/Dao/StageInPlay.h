// What the stage and achievement rules read of the game in play, which the battle controller
// keeps: the stage configuration in play (or last played), the player's row of the stage chosen
// on the map, the game mode (0 normal, 1 hell) and the endless level in play. The game services
// implement it and the start-up registers it; with none registered nothing is in play (no
// stage, no row, mode 0, endless level 0).
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class CrossInfo;
class PlayerCross;

class StageInPlay : public RegisteredPresenter<StageInPlay> {
 public:
  virtual ~StageInPlay() = default;

  // The registered source, else one in which nothing is in play.
  static StageInPlay& current();

  // The stage configuration in play; null before any stage was chosen.
  [[nodiscard]] virtual CrossInfo* crossInfo() = 0;
  // The player's row of the stage chosen on the map; null when none is chosen.
  [[nodiscard]] virtual PlayerCross* playerCrossInfo() = 0;
  virtual int gameModel() = 0;
  virtual int endlessNum() = 0;
};
