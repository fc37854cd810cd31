// The rules' view of the game in play, kept by the battle controller: `GameService`'s stage
// configuration, the player's stage row, the game mode and the endless level.
//
// One process-wide instance, never destroyed; the start-up registers it as the stage in play.
// It makes the battle controller only when asked. GL thread only.
#pragma once

#include "Dao/StageInPlay.h"

class GameStageInPlay : public StageInPlay {
 public:
  [[nodiscard]] static GameStageInPlay* getInstance();

  [[nodiscard]] CrossInfo* crossInfo() override;
  [[nodiscard]] PlayerCross* playerCrossInfo() override;
  int gameModel() override;
  int endlessNum() override;

 private:
  GameStageInPlay() = default;
};
