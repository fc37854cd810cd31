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

  std::string getClassName() const override { return CLAZZ; }
  void resetState(const DropElementVO& description) override;

 private:
  ElementShellSprite() = default;
};
