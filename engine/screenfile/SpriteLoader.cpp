/*
 * Builds a sprite from a screen-file entry. The picture is set first, from a file or a sheet
 * frame, and the flips follow through kSetters. applySize then relies on the state of that picture
 * to decide whether a given size counts.
 */
#include "engine/screenfile/SpriteLoader.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/screenfile/CCBReader.h"
#include "engine/screenfile/NodeProperties.h"
#include "engine/screenfile/PropertySetter.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr PropertySetter<Sprite> kSetters[] = {
    {"flipX", &setBool<Sprite, &Sprite::setFlippedX, false>},
    {"flipY", &setBool<Sprite, &Sprite::setFlippedY, false>},
};

}  // namespace

SpriteLoader* SpriteLoader::create() {
  return makeAutoreleased<SpriteLoader>();
}

Node* SpriteLoader::createNode(Node*, CCBReader*) {
  return Sprite::create();
}

void SpriteLoader::applyKindProperties(Node* node, const NodeProperties& properties,
                                       CCBReader* reader) {
  auto* sprite = nodeOfKind<Sprite>(node, "Sprite");
  if (!sprite)
    return;
  // "image" wins over "frame" when the entry has both.
  if (properties.has("image")) {
    sprite->setTexture(
        reader->resolvePath(reader->localizeImageName(properties.getString("image"))));
  } else if (properties.has("frame")) {
    sprite->setSpriteFrame(reader->localizeImageName(properties.getString("frame")));
  }
  applyPropertySetters(*sprite, properties, kSetters, {this, reader, Size()});
}

void SpriteLoader::applySize(Node* node, const Size& size) {
  auto* sprite = dynamic_cast<Sprite*>(node);
  // The null test must come first, since the other two use the sprite. A sprite showing a real 64
  // by 64 frame ignores a "size" of [100, 100], while one showing the placeholder takes it.
  if (!sprite || sprite->isShowingPlaceholder() || !sprite->getSpriteFrame()) {
    node->setContentSize(size);
  }
}

}  // namespace engine
