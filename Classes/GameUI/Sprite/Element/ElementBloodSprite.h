// A drop of blood out of a flesh enemy (the debris "beiji_xue_1" and "beiji_xue_2"): a piece
// of debris whose class name is CLAZZ followed by its debris name, which is also the name of
// the armature it shows.
//
// Throw (`resetState`), with L the description's death level and F its fly-body level: a speed
// of a whole number from 15 L + 25 to 15 L + 64, over 10; the direction as every thrown piece
// draws it (ElementMoveSprite::throwPiece), with a sideways speed of 1.8 F, or -0.9 F from
// behind on the left.
//
// GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Element/ElementMoveSprite.h"

class ElementBloodSprite : public ElementMoveSprite {
 public:
  // The start of every blood class name.
  static constexpr const char* CLAZZ = "ElementBloodSprite_";

  // The pool's creator: a new piece of the debris the class name names (CLAZZ + debris name),
  // autoreleased; null (logged) for another name or a debris without an armature.
  [[nodiscard]] static ElementBloodSprite* create(const std::string& className);
  // Reads the debris armature "armature/debris/<name>/<name>.ExportJson" unless it is loaded;
  // false (noted) when the package has none.
  [[nodiscard]] static bool loadTex(const std::string& debrisName);

  std::string getClassName() const override { return CLAZZ + getArmatureName(); }
  void resetState(const DropElementVO& description) override;

 private:
  friend class ElementMoveSprite;
  ElementBloodSprite() = default;
};
