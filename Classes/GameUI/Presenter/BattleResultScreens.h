// The battle's result dialogs as the battle's outcome opens them (the presenter of
// `BattleOutcomePresenter` hands its calls here): the victory dialog (`WinDialog`) of a kind and
// the stage-failed dialog (`SettlementFailDialog`, without its replay for VIP and PVP fights,
// its entry timeline running) and the endless run's result (`EndlessResultDialog`). Each goes on
// the battle screen layer given at z-order 2000, or, without one, where the battle controller adds
// its nodes (`GameService::addChildToScene`: the battle screen layer of the battle in play, else
// the running scene).
//
// One process-wide instance, never destroyed. GL thread only.
#pragma once

#include "GameUI/Layer/BattleResult/WinDialog.h"

namespace engine {
class Node;
}

class BattleResultScreens {
 public:
  static constexpr int kZOrder = 2000;

  [[nodiscard]] static BattleResultScreens* getInstance();

  // The victory dialog of that kind; null (logged) when it cannot be read.
  engine::Node* showWinDialog(engine::Node* battleScreen, EM_WINDIALOG_TYPE kind);
  // The stage-failed dialog; `showAgain` false for a VIP or PVP fight. Null (logged) when it
  // cannot be read.
  engine::Node* showFailDialog(engine::Node* battleScreen, bool showAgain);
  // The endless run's result; null (logged) when it cannot be read.
  engine::Node* showEndlessResult(engine::Node* battleScreen);

 private:
  BattleResultScreens() = default;
  static void place(engine::Node* battleScreen, engine::Node* dialog);
};
