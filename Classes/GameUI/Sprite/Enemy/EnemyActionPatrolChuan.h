// A wheeled vehicle driving back and forth in front of its target: it drives towards the
// target side it started on and stops (or, when stopping is refused, turns) once the target
// is more than 350 behind it or it is blocked. Its wheel, armature "401010_chelun" on the
// owner's bone of that name, turns while it drives, stands while it stops and breaks when it
// dies. The value stays 10; its thinking drives the walk and counts no cooldown. The wheel goes
// with the behaviour: it leaves the bone at the owner's next life, transform or destroy.
// Parameters: an `EnemyPatrolChuanInfo` record (the driving loop).
#pragma once

#include <string>

#include "GameUI/Sprite/Enemy/BoneDisplayMount.h"
#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/EnemyPatrolChuanInfo.h"
#include "engine/armature/Armature.h"
#include "engine/base/RefPtr.h"

class EnemyActionPatrolChuan : public EnemyAction {
  DECLARE_CLASS(EnemyActionPatrolChuan)

  static constexpr int kValue = 10;
  static constexpr float kPassedDistance = 350.0f;
  static constexpr const char* kWheelFolder = "enemy";
  static constexpr const char* kWheelName = "401010_chelun";

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  [[nodiscard]] engine::Armature* getWheel() const { return wheel_.piece(); }

 private:
  // Puts the wheel on the owner's bone and lets the owner's stops, moves and death play it;
  // a wheel or bone that does not load is logged and left out.
  void mountWheel(Enemy& owner);

  engine::RefPtr<EnemyPatrolChuanInfo> chuanInfo_;
  BoneDisplayMount wheel_;
  float lastX_ = 0.0f;
};
