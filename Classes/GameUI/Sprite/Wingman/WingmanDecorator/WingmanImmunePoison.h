// The wingman that guards its character against poison (parameters: a
// `WingmanImmunePoisonInfo` row): in battle it keeps the effect `gxResources` on itself,
// hidden, and answers the character's poison hook: the effect shows and starts its first
// movement again (unless it is playing), and the poison does no damage.
//
// Its cast (an action movement, `animationName`) is a skill with the row's cooldown `cdTime`,
// as the healer's and the shield's are: it is tried at every `AI` while no immunity runs, and
// once cast the immunity runs for `durationTime` ms. The poison hook guards whether or not an
// immunity runs; the cast is what the player sees of it.
//
// It takes its hook away in `destroy` while the hook is still its own.
//
// Ownership: holds its row and its effect. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Wingman/SkillBase.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "Model/Config/WingmanImmunePoisonInfo.h"

class WingmanImmunePoison : public WingmanDecorator {
  DECLARE_CLASS(WingmanImmunePoison)

  // The effect's place from the wingman's box centre.
  static constexpr float kEffectRight = 40.0f;
  static constexpr float kEffectDrop = 110.0f;

  std::string getClassName() const override { return CLAZZ; }
  [[nodiscard]] bool setWingman(WingmanBase* inner, int decoratorId) override;
  void AI(float dt) override;
  void destroy() override;

  // The character's poison hook: true, the poison does no damage.
  [[nodiscard]] bool onPoisoning();
  [[nodiscard]] bool isImmuneActive() const { return immuneActive_; }
  [[nodiscard]] engine::Armature* getEffect() const { return effect_.get(); }
  const SkillBase& getSkill() const { return skill_; }

 protected:
  WingmanImmunePoison();
  [[nodiscard]] bool initInfo() override;

 private:
  // The skill's action: the cast; false when the movement was refused.
  [[nodiscard]] bool immunePoison();

  engine::RefPtr<WingmanImmunePoisonInfo> info_;
  SkillBase skill_;
  bool immuneActive_ = false;
  float immuneTimer_ = 0.0f;
  engine::RefPtr<engine::Armature> effect_;
};
