/*
 * Makes a system-font Label and styles it from the entry. applyKindProperties sets the alignment
 * first and then runs kSetters, which ends with the localized text, so the text arrives when font,
 * dimensions and outline are in place. The base loader applies the common keys afterwards.
 */
#include "engine/screenfile/LabelLoader.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/screenfile/CCBReader.h"
#include "engine/screenfile/NamedValue.h"
#include "engine/screenfile/NodeProperties.h"
#include "engine/screenfile/PropertySetter.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

// Lists only the names that differ from the fallbacks: "left", a missing key and a misspelt name
// all give LEFT without a log line.
constexpr NamedValue<TextHAlignment> kHorizontal[] = {{"center", TextHAlignment::CENTER},
                                                      {"right", TextHAlignment::RIGHT}};
constexpr NamedValue<TextVAlignment> kVertical[] = {{"center", TextVAlignment::CENTER},
                                                    {"bottom", TextVAlignment::BOTTOM}};

void setDimensions(Label& label, const NodeProperties& properties, const char* key,
                   const PropertyContext&) {
  Size dimensions;
  if (properties.getSize(key, &dimensions))
    label.setDimensions(dimensions.width, dimensions.height);
}

// Reads a nested object, which must be present. Black and a width of 1 stand in for parts it
// leaves out.
void setOutline(Label& label, const NodeProperties& properties, const char* key,
                const PropertyContext&) {
  NodeProperties outline(*properties.find(key));
  Color4B color = Color4B::BLACK;
  outline.getColor4B("color", &color);
  label.enableOutline(color, outline.getInt("width", 1));
}

constexpr PropertySetter<Label> kSetters[] = {
    {"font", &setText<Label, &Label::setSystemFontName>},
    {"fontSize", &setFloat<Label, &Label::setSystemFontSize, 12>},
    {"dimensions", &setDimensions},
    {"outline", &setOutline},
    {"text", &setLocalizedText<Label, &Label::setString>},
};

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
  // The alignment always applies: left and top unless the entry says otherwise.
  label->setAlignment(valueNamed(kHorizontal, properties.getString("hAlign"), TextHAlignment::LEFT),
                      valueNamed(kVertical, properties.getString("vAlign"), TextVAlignment::TOP));
  // No parent size is passed, so "dimensions" are always plain units, never percent.
  applyPropertySetters(*label, properties, kSetters, {this, reader, Size()});
}

// Overrides the base, which would set the content size; "dimensions" is the key that bounds the
// text.
void LabelLoader::applySize(Node*, const Size&) {}

}  // namespace engine
