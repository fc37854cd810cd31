/*
 * Builds character-map labels anchored at the lower-left corner. Label's init sets a central
 * anchor, so each factory moves it only after initialisation has succeeded.
 */
#include "engine/ui/LabelAtlas.h"

#include <new>

namespace engine {

LabelAtlas* LabelAtlas::create() {
  auto* label = new (std::nothrow) LabelAtlas();
  if (label && label->init()) {
    label->setAnchorPoint(Vec2::ZERO);
    label->autorelease();
    return label;
  }
  delete label;
  return nullptr;
}

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile,
                               int itemWidth, int itemHeight, int startCharMap) {
  auto* label = new (std::nothrow) LabelAtlas();
  if (label && label->initWithCharMap(charMapFile, itemWidth, itemHeight, startCharMap)) {
    label->setAnchorPoint(Vec2::ZERO);
    // Needs the map in place, so that the width is counted in cells.
    label->setString(text);
    label->autorelease();
    return label;
  }
  delete label;
  return nullptr;
}

}  // namespace engine
