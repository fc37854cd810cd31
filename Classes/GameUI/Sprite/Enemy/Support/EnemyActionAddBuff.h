// A buff the owner gives itself once its health falls to a share of its maximum: never chosen
// (its value stays at or below 0), it fires from its own thinking step whenever its cooldown and
// the owner's anger allow, adding the record's short buff and paying the start.
// Parameters: an `EnemyAddBuffInfo` record. GL thread only.
#pragma once

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/EnemyAddBuffInfo.h"
#include "engine/base/RefPtr.h"

class EnemyActionAddBuff : public EnemyAction {
  DECLARE_CLASS(EnemyActionAddBuff)

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  // The buff, the paid start and the end at once; true.
  [[nodiscard]] bool actionStart() override;

 private:
  [[nodiscard]] bool isLowEnough() const;
  void addTheBuff();

  engine::RefPtr<EnemyAddBuffInfo> addBuffInfo_;
};
