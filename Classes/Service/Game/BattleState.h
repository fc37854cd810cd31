// One battle, as the parts that own its state: the stage chosen for it (`StageChoice`), the
// bookkeeping of its map sections (`BattleSections`), its loading (`BattleLoading`), its world of
// characters, sprite lists, terrain and spawning (`BattleWorld`) with the collision step over it
// (`BattleCollisions`), its clock, counters and outcome (`StageProgress`) and its links to the
// battle screen (`BattleScreenLinks`); and whether it runs and how it is paused. Each part keeps
// its fields to itself; the battle controller (`GameService`) holds exactly one battle and
// answers every question about it from the parts. Leaving a battle replaces it with a new one
// that takes over only the choice of the next stage (`carryStageChoice`), so nothing of a
// finished battle reaches the next by accident.
//
// GL thread only.
#pragma once

#include <memory>

#include "Service/Game/BattleCollisions.h"
#include "Service/Game/BattleLoading.h"
#include "Service/Game/BattlePurchases.h"
#include "Service/Game/BattleScreenLinks.h"
#include "Service/Game/BattleSections.h"
#include "Service/Game/BattleWorld.h"
#include "Service/Game/StageChoice.h"
#include "Service/Game/StageProgress.h"

class BattleState {
 public:
  BattleState() = default;
  BattleState(const BattleState&) = delete;
  BattleState& operator=(const BattleState&) = delete;

  // A new battle holding what was chosen for it before it started.
  static std::unique_ptr<BattleState> carryStageChoice(const BattleState& previous);

  StageChoice stage;
  BattleSections sections;
  BattleLoading loading;
  BattleWorld world;
  BattleCollisions collisions;
  StageProgress progress;
  BattleScreenLinks screenLinks;
  // The purchases asked for in this battle: a new battle answers none of an earlier one's.
  BattlePurchases purchases;

  // ---- running and pausing ----
  [[nodiscard]] bool getGameing() const { return gameing_; }
  void setGameing(bool gameing) { gameing_ = gameing; }
  [[nodiscard]] bool getPause() const { return pause_; }
  [[nodiscard]] bool getFullStop() const { return fullStop_; }
  void setPause(bool pause, bool fullStop) {
    pause_ = pause;
    fullStop_ = fullStop;
  }
  // Whether the fire button is held.
  [[nodiscard]] bool getAttButtonClicked() const { return attButtonClicked_; }
  void setAttButtonClicked(bool held) { attButtonClicked_ = held; }

 private:
  bool gameing_ = false;
  bool pause_ = false;
  bool fullStop_ = false;
  bool attButtonClicked_ = false;
};
