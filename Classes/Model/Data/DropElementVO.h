// The description of one element dropped or thrown in a battle (a spent casing, a drop of
// blood, a splinter or body part, a prop), as a caller fills it and hands it to the drop pool
// (`DropElementSprite::getDropForPool`): the pool hands out an idle element of `name` and resets
// it from the description.
//
// Plain value type: built with all ten values or empty (empty texts, every number 0).
#pragma once

#include <string>
#include <utility>

struct DropElementVO {
  DropElementVO() = default;
  DropElementVO(std::string name, float x, float y, int kind, int index, int goodsId,
                int deathLevel, int flyBodyLevel, float flyBodyAngle, std::string animation)
      : name(std::move(name)),
        x(x),
        y(y),
        kind(kind),
        index(index),
        goodsId(goodsId),
        deathLevel(deathLevel),
        flyBodyLevel(flyBodyLevel),
        flyBodyAngle(flyBodyAngle),
        animation(std::move(animation)) {}

  // The element's class name, which is also its key in the drop pool.
  std::string name;
  // Where it starts.
  float x = 0.0f;
  float y = 0.0f;
  // Casings: 1 throws up and to the left, anything else up and to the right.
  int kind = 0;
  // The movement played by number when `animation` is empty (callers pass the piece's number).
  int index = 0;
  // Props: the goods id (for ammunition the weapon id); debris callers pass 20.
  int goodsId = 0;
  // The strength of the throw, 0 to 5.
  int deathLevel = 0;
  // The sideways push of the piece.
  int flyBodyLevel = 0;
  // The angle of the hit that threw it, in degrees.
  float flyBodyAngle = 0.0f;
  // The movement played by name; empty plays `index`.
  std::string animation;
};
