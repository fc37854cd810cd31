// A four-second guard: once ready with its target within kReach horizontally, the owner turns
// to it, plays "skill_1" and holds the front guard (buff kGuardBuff) for kGuardSeconds, which
// cuts the hits it faces (the role sprite's rule). It ends as soon as the guard buff is gone,
// whatever its movement does meanwhile. Reads no parameter record. GL thread only.
#pragma once

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"

class EnemyAction30 : public EnemyAction {
  DECLARE_CLASS(EnemyAction30)

  static constexpr const char* kMovement = "skill_1";
  static constexpr float kReach = 400.0f;
  static constexpr int kGuardBuff = 18;
  static constexpr float kGuardSeconds = 4.0f;

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  // Ends the guard once its buff has run out.
  void move(float dt) override;
};
