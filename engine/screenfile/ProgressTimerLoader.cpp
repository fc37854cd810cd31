/*
 * Builds a progress timer from a screen-file entry. The timer is created around an empty sprite,
 * and the rows of kSetters then replace the sprite and set the shape, direction and percentage for
 * the keys the entry has.
 */
#include "engine/screenfile/ProgressTimerLoader.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/screenfile/CCBReader.h"
#include "engine/screenfile/NodeProperties.h"
#include "engine/screenfile/PropertySetter.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

void setImage(ProgressTimer& timer, const NodeProperties& properties, const char* key,
              const PropertyContext& context) {
  CCBReader* reader = context.reader;
  // The name is localised before it is resolved to a path. If no sprite can be made, the timer
  // keeps the one it has.
  if (Sprite* sprite = Sprite::create(
          reader->resolvePath(reader->localizeImageName(properties.getString(key))))) {
    timer.setSprite(sprite);
  }
}

void setType(ProgressTimer& timer, const NodeProperties& properties, const char* key,
             const PropertyContext&) {
  // Only the exact text "bar" selects BAR. Any other text gives RADIAL, and so does a value that
  // is not a text, since it reads as empty.
  timer.setType(properties.getString(key) == "bar" ? ProgressTimer::Type::BAR
                                                   : ProgressTimer::Type::RADIAL);
}

// With a value of the wrong type, "reverse" becomes false and "percentage" 0, while "midpoint" and
// "barChangeRate" stay unchanged.
constexpr PropertySetter<ProgressTimer> kSetters[] = {
    {"image", &setImage},
    {"type", &setType},
    {"midpoint", &setVec2<ProgressTimer, &ProgressTimer::setMidpoint>},
    {"barChangeRate", &setVec2<ProgressTimer, &ProgressTimer::setBarChangeRate>},
    {"reverse", &setBool<ProgressTimer, &ProgressTimer::setReverseDirection, false>},
    {"percentage", &setFloat<ProgressTimer, &ProgressTimer::setPercentage, 0>},
};

}  // namespace

ProgressTimerLoader* ProgressTimerLoader::create() {
  return makeAutoreleased<ProgressTimerLoader>();
}

Node* ProgressTimerLoader::createNode(Node*, CCBReader*) {
  return ProgressTimer::create(Sprite::create());
}

void ProgressTimerLoader::applyKindProperties(Node* node, const NodeProperties& properties,
                                              CCBReader* reader) {
  if (auto* timer = nodeOfKind<ProgressTimer>(node, "ProgressTimer"))
    applyPropertySetters(*timer, properties, kSetters, {this, reader, Size()});
}

}  // namespace engine
