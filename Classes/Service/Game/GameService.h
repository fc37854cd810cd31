// The battle controller: starts, runs, pauses and ends a battle.
//
// For now it holds the two flags the rest of the game asks about: whether a battle is running
// and whether it is paused. `startGame` marks the battle running at once (the loading chain,
// the battle screen and the frame logic come later); `destroy` ends it. A singleton created on
// first use that lives until the process ends. GL thread only.
#pragma once

#include "engine/base/Ref.h"

class GameService : public engine::Ref {
 public:
  static GameService* getInstance();

  // Starts a battle of the chosen stage; nothing while one runs.
  void startGame(bool popToRoot);
  // Ends the running battle.
  void destroy(bool full);

  bool getGameing() const { return gameing_; }
  bool getPause() const { return pause_; }

  // Pauses or resumes the running battle; nothing while no battle runs.
  void setPause(bool pause, bool fullStop);
  // The battle pause of the pause button and the back key: ignored without a running battle
  // and while paused (so repeats are harmless); otherwise pauses fully and stops the music.
  void pauseGame();

 private:
  GameService() = default;

  bool gameing_ = false;
  bool pause_ = false;
};
