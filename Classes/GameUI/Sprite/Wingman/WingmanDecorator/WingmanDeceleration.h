// The slowing wingman (parameters: a `WingmanDecelerationInfo` row): while an enemy is within
// 800 x 480 of its character and no cooldown of `cdTime` ms is left, it casts (an action
// movement); each frame event of the cast slows every enemy of the battle for 1 s to half
// speed. A refused movement starts no cooldown.
//
// Ownership: holds its row; the handler it sets on the picture is dropped by `destroy`.
// GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Wingman/SkillBase.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "Model/Config/WingmanDecelerationInfo.h"

class WingmanDeceleration : public WingmanDecorator {
  DECLARE_CLASS(WingmanDeceleration)

  static constexpr float kReachX = 800.0f;
  static constexpr float kReachY = 480.0f;
  // How long and how much the enemies are slowed.
  static constexpr float kSlowSeconds = 1.0f;
  static constexpr float kSlowSpeed = 0.5f;

  std::string getClassName() const override { return CLAZZ; }
  [[nodiscard]] bool setWingman(WingmanBase* inner, int decoratorId) override;
  void AI(float dt) override;

  const SkillBase& getSkill() const { return skill_; }

 protected:
  WingmanDeceleration();
  [[nodiscard]] bool initInfo() override;

 private:
  // The skill's action: the cast; false when the movement was refused.
  [[nodiscard]] bool deceleration();

  engine::RefPtr<WingmanDecelerationInfo> info_;
  SkillBase skill_;
};
