// A splinter, a metal scrap or a body part (the debris "beiji_jinshu", "beiji_muxue",
// "Element_Body" and the debris of the obstacles' break rows): a piece of debris whose class
// name is CLAZZ followed by its debris name, which is also the name of the armature it shows.
//
// Throw (`resetState`), with L the description's death level and F its fly-body level: with
// b = 8 (L + 14), a speed of a whole number from b - 60 to b - 1, over 10; the direction as
// every thrown piece draws it (ElementMoveSprite::throwPiece), with a sideways speed of F, or
// -F from behind on the left.
//
// GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Element/ElementMoveSprite.h"

class ElementBodySprite : public ElementMoveSprite {
 public:
  // The start of every body class name.
  static constexpr const char* CLAZZ = "ElementBodySprite_";

  // The pool's creator: a new piece of the debris the class name names (CLAZZ + debris name),
  // autoreleased; null (logged) for another name or a debris without an armature.
  [[nodiscard]] static ElementBodySprite* create(const std::string& className);
  // Reads the debris armature "armature/debris/<name>/<name>.ExportJson" unless it is loaded;
  // false (noted) when the package has none.
  [[nodiscard]] static bool loadTex(const std::string& debrisName);

  std::string getClassName() const override { return CLAZZ + getArmatureName(); }
  void resetState(const DropElementVO& description) override;

 private:
  friend class ElementMoveSprite;
  ElementBodySprite() = default;
};
