#include "engine/screenfile/ProgressTimerLoader.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/screenfile/CCBReader.h"
#include "engine/screenfile/NodeProperties.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"

namespace engine {

ProgressTimerLoader* ProgressTimerLoader::create() {
  return makeAutoreleased<ProgressTimerLoader>();
}

Node* ProgressTimerLoader::createNode(Node*, CCBReader*) {
  return ProgressTimer::create(Sprite::create());
}

void ProgressTimerLoader::applyKindProperties(Node* node, const NodeProperties& properties,
                                              CCBReader* reader) {
  auto* timer = nodeOfKind<ProgressTimer>(node, "ProgressTimer");
  if (!timer)
    return;
  if (properties.has("image")) {
    std::string path =
        reader->resolvePath(reader->localizeImageName(properties.getString("image")));
    if (Sprite* sprite = Sprite::create(path))
      timer->setSprite(sprite);
  }
  if (properties.has("type")) {
    timer->setType(properties.getString("type") == "bar" ? ProgressTimer::Type::BAR
                                                         : ProgressTimer::Type::RADIAL);
  }
  Vec2 pair;
  if (properties.getVec2("midpoint", &pair))
    timer->setMidpoint(pair);
  if (properties.getVec2("barChangeRate", &pair))
    timer->setBarChangeRate(pair);
  if (properties.has("reverse"))
    timer->setReverseDirection(properties.getBool("reverse", false));
  if (properties.has("percentage"))
    timer->setPercentage(properties.getFloat("percentage", 0.0f));
}

}  // namespace engine
