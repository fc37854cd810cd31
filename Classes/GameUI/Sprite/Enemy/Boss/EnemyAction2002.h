// The run of a fleeing treasure enemy: it always wants to run a little (kStartValue), and once
// started it walks left ("walk", facing left) for good with its health and maximum health at 1,
// so a single hit takes it. It never ends and hears no events. Reads no parameter record. GL
// thread only.
#pragma once

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"

class EnemyAction2002 : public EnemyAction {
  DECLARE_CLASS(EnemyAction2002)

  static constexpr const char* kMovement = "walk";
  static constexpr int kStartValue = 10;

  [[nodiscard]] bool init(int actionId) override;
  [[nodiscard]] bool actionStart() override;
};
