// A spent casing thrown out of a gun: a piece of debris of the one class name CLAZZ
// ("ElementShellSprite"), registered by that name while the library loads, showing the
// armature kArmatureName.
//
// Throw (`resetState`): a speed of a whole number from 40 to 79 over 10, a vertical speed of a
// whole number from 30 to 59 over 10, and the direction 120 degrees (up and to the left) when
// the description's kind is 1, else 60 (up and to the right); no sideways speed.
//
// GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Element/ElementMoveSprite.h"
#include "Model/Base/ClassRegistration.h"

class ElementShellSprite : public ElementMoveSprite {
  DECLARE_CLASS(ElementShellSprite)

  static constexpr const char* kArmatureName = "FKElement_Shell";
  // The `kind` that throws the casing to the left, and the two directions.
  static constexpr int kThrownLeft = 1;
  static constexpr float kLeftDirection = 120.0f;
  static constexpr float kRightDirection = 60.0f;

  // The description of a casing thrown from (x, y) with that kind, one for the process (GL
  // thread only): the shots share its name instead of copying CLAZZ, longer than a short string
  // holds, into a description of their own. Valid until the next call.
  [[nodiscard]] static const DropElementVO& thrownFrom(float x, float y, int kind);

  std::string getClassName() const override { return CLAZZ; }
  void resetState(const DropElementVO& description) override;

 private:
  ElementShellSprite() = default;
};
