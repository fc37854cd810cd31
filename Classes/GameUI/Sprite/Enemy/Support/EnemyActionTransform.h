// Turns the owner into another enemy kind at low health: once alert and at or below the
// record's share of its maximum health it wants to run at 200, plays its movement, and when the
// movement completes the owner becomes the new kind. GL thread only.
// Parameters: an `EnemyTransformInfo` record.
#pragma once

#include <string>

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/EnemyTransformInfo.h"
#include "engine/base/RefPtr.h"

class EnemyActionTransform : public EnemyAction {
  DECLARE_CLASS(EnemyActionTransform)

  static constexpr int kWantsToTransform = 200;

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;
  // Preloads the kind it turns into.
  void loadTex() override;

 private:
  [[nodiscard]] bool isLowEnough() const;

  engine::RefPtr<EnemyTransformInfo> transformInfo_;
};
