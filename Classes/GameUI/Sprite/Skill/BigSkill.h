// The big skill's layer: the strike over the whole screen that the player starts from the
// battle screen once enough skill points are stored. The battle makes one for every map section
// as it places the character and puts it on the map layer over everything else; the layer is
// empty and shows nothing, and `show` only writes its log line.
//
// Ownership: autoreleased from `create`; the map layer holds it until `destroy` or the end of
// the section. GL thread only.
#pragma once

#include "engine/scene/Layer.h"

class BigSkill : public engine::Layer {
 public:
  CREATE_FUNC(BigSkill)
  // Preloads what the skill shows: the empty layer needs nothing.
  static void loadTex() {}

  // Plays the skill: logged as "big skill: shown".
  void show();
  // Takes the layer off the battle.
  void destroy();

 protected:
  BigSkill() = default;
};
