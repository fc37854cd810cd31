#include "engine/screenfile/LabelLoader.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/screenfile/CCBReader.h"
#include "engine/screenfile/NodeProperties.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

TextHAlignment horizontalAlignment(const std::string& name) {
  if (name == "center")
    return TextHAlignment::CENTER;
  if (name == "right")
    return TextHAlignment::RIGHT;
  return TextHAlignment::LEFT;
}

TextVAlignment verticalAlignment(const std::string& name) {
  if (name == "center")
    return TextVAlignment::CENTER;
  if (name == "bottom")
    return TextVAlignment::BOTTOM;
  return TextVAlignment::TOP;
}

}  // namespace

LabelLoader* LabelLoader::create() {
  return makeAutoreleased<LabelLoader>();
}

Node* LabelLoader::createNode(Node*, CCBReader*) {
  return Label::create();
}

void LabelLoader::applyKindProperties(Node* node, const NodeProperties& properties,
                                      CCBReader* reader) {
  auto* label = nodeOfKind<Label>(node, "Label");
  if (!label)
    return;
  if (properties.has("font"))
    label->setSystemFontName(properties.getString("font"));
  if (properties.has("fontSize"))
    label->setSystemFontSize(properties.getFloat("fontSize", 12.0f));
  Size dimensions;
  if (properties.getSize("dimensions", &dimensions)) {
    label->setDimensions(dimensions.width, dimensions.height);
  }
  label->setAlignment(horizontalAlignment(properties.getString("hAlign", "left")),
                      verticalAlignment(properties.getString("vAlign", "top")));
  if (const rapidjson::Value* outline = properties.find("outline")) {
    NodeProperties outlineProperties(*outline);
    Color4B color = Color4B::BLACK;
    outlineProperties.getColor4B("color", &color);
    label->enableOutline(color, outlineProperties.getInt("width", 1));
  }
  if (properties.has("text"))
    label->setString(reader->localizeText(properties.getString("text")));
}

void LabelLoader::applySize(Node*, const Size&) {}

}  // namespace engine
