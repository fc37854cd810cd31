// The wingman that catches its character when it falls (parameters: a `WingmanFloatingInfo`
// row): in battle it keeps the effect `gxResources` on the character (at the middle of its
// feet), hidden, and answers two of the character's hooks. Falling: the wingman plays its
// catch movement (an action, when allowed), the effect shows and the fall's speed is capped.
// The fall's end: the effect hides and the fall does no damage. It takes both hooks away, and
// the effect off the character, in `destroy` while the hooks are still its own.
//
// Ownership: holds its row and its effect. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "Model/Config/WingmanFloatingInfo.h"

class WingmanFloating : public WingmanDecorator {
  DECLARE_CLASS(WingmanFloating)

  std::string getClassName() const override { return CLAZZ; }
  [[nodiscard]] bool setWingman(WingmanBase* inner, int decoratorId) override;
  void destroy() override;

  // The character's falling hook: true, the fall is slowed.
  [[nodiscard]] bool onDroping();
  // The character's fall-end hook: true, the fall does no damage.
  [[nodiscard]] bool onDropEnd();
  [[nodiscard]] engine::Armature* getEffect() const { return effect_.get(); }

 protected:
  WingmanFloating();
  [[nodiscard]] bool initInfo() override;

 private:
  engine::RefPtr<WingmanFloatingInfo> info_;
  engine::RefPtr<engine::Armature> effect_;
};
