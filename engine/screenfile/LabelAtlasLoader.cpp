/*
 * Makes a label that draws its characters from a picture of equal cells. The picture, cell size
 * and first character are set up before the text is given.
 */
#include "engine/screenfile/LabelAtlasLoader.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/screenfile/CCBReader.h"
#include "engine/screenfile/NodeProperties.h"
#include "engine/ui/LabelAtlas.h"

namespace engine {

LabelAtlasLoader* LabelAtlasLoader::create() {
  return makeAutoreleased<LabelAtlasLoader>();
}

Node* LabelAtlasLoader::createNode(Node*, CCBReader*) {
  return LabelAtlas::create();
}

void LabelAtlasLoader::applyKindProperties(Node* node, const NodeProperties& properties,
                                           CCBReader* reader) {
  auto* label = nodeOfKind<Label>(node, "LabelAtlas");
  if (!label)
    return;
  Size cell;
  properties.getSize("itemSize", &cell);
  std::string start = properties.getString("startChar", "0");
  std::string charMap =
      reader->resolvePath(reader->localizeImageName(properties.getString("charMap")));
  // Cell sizes lose their fraction, 24.9 becoming 24. Only the first byte of "startChar" counts.
  label->initWithCharMap(charMap, static_cast<int>(cell.width), static_cast<int>(cell.height),
                         start.empty() ? '0' : static_cast<unsigned char>(start[0]));
  // Set before the common keys run, so an "anchor" in the entry still replaces it.
  label->setAnchorPoint(Vec2::ZERO);
  if (properties.has("text"))
    label->setString(reader->localizeText(properties.getString("text")));
}

// Left empty so that "size" cannot overwrite the measured size.
void LabelAtlasLoader::applySize(Node*, const Size&) {}

}  // namespace engine
