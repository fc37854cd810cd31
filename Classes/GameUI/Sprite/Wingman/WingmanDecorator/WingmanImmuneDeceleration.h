// The wingman that guards its character against slowing (parameters: a
// `WingmanImmuneDecelerationInfo` row): in battle it shows the effect `gxResources` on itself
// and answers the character's slowing hook: the effect's first movement starts again (unless
// it is playing) and the slow-down is cancelled. It takes its hook away in `destroy` while the
// hook is still its own.
//
// Ownership: holds its row and its effect. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "Model/Config/WingmanImmuneDecelerationInfo.h"

class WingmanImmuneDeceleration : public WingmanDecorator {
  DECLARE_CLASS(WingmanImmuneDeceleration)

  // The effect's place: the wingman's box centre, this much lower.
  static constexpr float kEffectDrop = 12.0f;

  std::string getClassName() const override { return CLAZZ; }
  [[nodiscard]] bool setWingman(WingmanBase* inner, int decoratorId) override;
  void destroy() override;

  // The character's slowing hook: true, the slow-down is cancelled.
  [[nodiscard]] bool onDecelerationing();
  [[nodiscard]] engine::Armature* getEffect() const { return effect_.get(); }

 protected:
  WingmanImmuneDeceleration();
  [[nodiscard]] bool initInfo() override;

 private:
  engine::RefPtr<WingmanImmuneDecelerationInfo> info_;
  engine::RefPtr<engine::Armature> effect_;
};
