// A character-map label made in one call (see Label's character map): the atlas text of
// counters, prices and damage digits. Anchored at its lower-left corner. GL thread only.
#pragma once

#include <string>

#include "engine/ui/Label.h"

namespace engine {

class LabelAtlas : public Label {
 public:
  // An atlas without its picture yet (`initWithCharMap` gives it one).
  static LabelAtlas* create();
  // Null for an empty picture name or a cell without size (logged).
  static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, int startCharMap);

 protected:
  LabelAtlas() = default;
};

}  // namespace engine
