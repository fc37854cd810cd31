// The shielding wingman (parameters: a `WingmanShieldInfo` row): while its character is not
// shielded and an enemy is within 400 x 240 of it, it casts (an action movement) once no
// cooldown of `cdTime` ms is left; the cast's frame events shield the character and show the
// shield effect `shieldName` on it (centred, as tall as the character). The shield lasts
// `durationTime` ms of shielding, then it is switched off and the effect hidden. The cast's
// sound is "mofadun". A refused movement starts no cooldown.
//
// Ownership: holds its row and the shield effect, which it takes off the character in
// `destroy`; the handler it sets on the picture is dropped there too. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Wingman/SkillBase.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "Model/Config/WingmanShieldInfo.h"

class WingmanShield : public WingmanDecorator {
  DECLARE_CLASS(WingmanShield)

  static constexpr const char* kCastSound = "mofadun";
  // The enemy near enough to shield against, and the effect's z order on the character.
  static constexpr float kReachX = 400.0f;
  static constexpr float kReachY = 240.0f;
  static constexpr int kEffectZOrder = 1001;

  std::string getClassName() const override { return CLAZZ; }
  [[nodiscard]] bool setWingman(WingmanBase* inner, int decoratorId) override;
  void AI(float dt) override;
  void destroy() override;

  [[nodiscard]] engine::Armature* getEffect() const { return effect_.get(); }
  float getShieldTimer() const { return shieldTimer_; }
  const SkillBase& getSkill() const { return skill_; }

 protected:
  WingmanShield();
  [[nodiscard]] bool initInfo() override;

 private:
  void makeShieldEffect(UserRole& role);
  // Counts the shield's time; ends it after `durationTime`.
  void timeShield(UserRole& role, float dt);
  // The skill's action: the cast; false when the movement was refused.
  [[nodiscard]] bool shield();

  engine::RefPtr<WingmanShieldInfo> info_;
  SkillBase skill_;
  float shieldTimer_ = 0.0f;
  engine::RefPtr<engine::Armature> effect_;
};
