/*
 * Builds a nine-slice sprite from a screen-file entry. The picture and its cap insets are applied
 * together in one call, then the preferred size. A plain "size" reaches the same size setter
 * through applySize.
 */
#include "engine/screenfile/Scale9SpriteLoader.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/render/TextureCache.h"
#include "engine/screenfile/CCBReader.h"
#include "engine/screenfile/NodeProperties.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"

namespace engine {

Scale9SpriteLoader* Scale9SpriteLoader::create() {
  return makeAutoreleased<Scale9SpriteLoader>();
}

Node* Scale9SpriteLoader::createNode(Node*, CCBReader*) {
  return Scale9Sprite::create();
}

void Scale9SpriteLoader::applyKindProperties(Node* node, const NodeProperties& properties,
                                             CCBReader* reader) {
  auto* sprite = nodeOfKind<Scale9Sprite>(node, "Scale9Sprite");
  if (!sprite)
    return;
  Rect insets;
  // The result can be ignored because a missing or malformed "capInsets" leaves the default
  // rectangle in place.
  properties.getRect("capInsets", &insets);
  SpriteFrame* frame = nullptr;
  // "image" wins when both keys are present, and a failed image does not fall back to "frame".
  if (properties.has("image")) {
    std::string path =
        reader->resolvePath(reader->localizeImageName(properties.getString("image")));
    frame = SpriteFrame::createWithTexture(TextureCache::getInstance()->addImage(path));
  } else if (properties.has("frame")) {
    frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(
        reader->localizeImageName(properties.getString("frame")));
  }
  // Without a frame the sprite stays as it was created, and the insets go unused.
  if (frame)
    sprite->setSpriteFrame(frame, insets);
  Size preferred;
  if (properties.getSize("preferredSize", &preferred))
    sprite->setPreferredSize(preferred);
}

// "size" and "preferredSize" set the same value, so whichever is applied last stands.
void Scale9SpriteLoader::applySize(Node* node, const Size& size) {
  if (auto* sprite = dynamic_cast<Scale9Sprite*>(node))
    sprite->setPreferredSize(size);
}

}  // namespace engine
