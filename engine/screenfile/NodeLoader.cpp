/*
 * Makes a plain Node and holds the steps shared by the loaders derived from it. loadNode calls the
 * virtual createNode and applyKindProperties, then applies kCommonSetters. Of those setters, the
 * one for "size" comes back through the virtual applySize, so each kind decides what a size means
 * for it.
 */
#include "engine/screenfile/NodeLoader.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/MakeAutoreleased.h"
#include "engine/scene/Node.h"
#include "engine/screenfile/NodeProperties.h"
#include "engine/screenfile/PropertySetter.h"

namespace engine {
namespace {

// Any other text, or no unit key at all, means plain units.
bool inPercent(const NodeProperties& properties, const char* unitKey) {
  return properties.getString(unitKey) == "percent";
}

// In percent, 50 by 25 in a parent of 960 by 640 gives 480 by 160. A parent size of zero gives
// zero.
void setSizeInUnit(Node& node, const NodeProperties& properties, const char* key,
                   const PropertyContext& context) {
  Size size;
  if (!properties.getSize(key, &size))
    return;
  if (inPercent(properties, "sizeUnit")) {
    size = Size(size.width * context.parentSize.width / 100.0f,
                size.height * context.parentSize.height / 100.0f);
  }
  // Goes through the loader, not straight to the node, because some kinds ignore the size or set
  // something else with it.
  context.loader->applySize(&node, size);
}

void setPositionInUnit(Node& node, const NodeProperties& properties, const char* key,
                       const PropertyContext& context) {
  Vec2 position;
  if (!properties.getVec2(key, &position))
    return;
  if (inPercent(properties, "positionUnit")) {
    position = Vec2(position.x * context.parentSize.width / 100.0f,
                    position.y * context.parentSize.height / 100.0f);
  }
  node.setPosition(position);
}

void setScaleXY(Node& node, const NodeProperties& properties, const char* key,
                const PropertyContext&) {
  Vec2 scale;
  if (properties.getScale(key, &scale))
    node.setScale(scale.x, scale.y);
}

// Clamped before the conversion, since a value outside 0 to 255 does not fit the byte: 300 gives
// 255, and 127.5 rounds to 128.
void setOpacityByte(Node& node, const NodeProperties& properties, const char* key,
                    const PropertyContext&) {
  float opacity = std::clamp(properties.getFloat(key, 255.0f), 0.0f, 255.0f);
  node.setOpacity(static_cast<std::uint8_t>(std::lround(opacity)));
}

// The keys every node has, in the order they are applied.
constexpr PropertySetter<Node> kCommonSetters[] = {
    {"size", &setSizeInUnit},
    {"anchor", &setVec2<Node, &Node::setAnchorPoint>},
    {"ignoreAnchor", &setBool<Node, &Node::ignoreAnchorPointForPosition, false>},
    {"position", &setPositionInUnit},
    {"scale", &setScaleXY},
    {"rotation", &setFloat<Node, &Node::setRotation, 0>},
    {"visible", &setBool<Node, &Node::setVisible, true>},
    {"tag", &setInt<Node, &Node::setTag, Node::INVALID_TAG>},
    {"name", &setText<Node, &Node::setName>},
    {"zOrder", &setInt<Node, &Node::setLocalZOrder, 0>},
    {"cascadeOpacity", &setBool<Node, &Node::setCascadeOpacityEnabled, false>},
    {"cascadeColor", &setBool<Node, &Node::setCascadeColorEnabled, false>},
    {"color", &setColor3B<Node, &Node::setColor>},
    {"opacity", &setOpacityByte},
};

}  // namespace

NodeLoader* NodeLoader::create() {
  return makeAutoreleased<NodeLoader>();
}

// The parent is only handed to createNode; adding the node to it is left to the caller.
Node* NodeLoader::loadNode(Node* parent, const NodeProperties& properties, const Size& parentSize,
                           CCBReader* reader) {
  Node* node = createNode(parent, reader);
  if (!node) {
    LOG_NOTE("the loader made no node for \"%s\"", properties.getString("kind").c_str());
    return nullptr;
  }
  // The common keys come second so that an entry's "size" or "anchor" has the last word over what
  // the kind's keys set.
  applyKindProperties(node, properties, reader);
  applyCommonProperties(node, properties, parentSize);
  return node;
}

Node* NodeLoader::createNode(Node*, CCBReader*) {
  return Node::create();
}

void NodeLoader::logNotOfKind(const char* kind) {
  LOG_NOTE("the loader's node is not a %s; its %s keys are ignored", kind, kind);
}

void NodeLoader::applyKindProperties(Node*, const NodeProperties&, CCBReader*) {}

void NodeLoader::applySize(Node* node, const Size& size) {
  node->setContentSize(size);
}

void NodeLoader::applyCommonProperties(Node* node, const NodeProperties& properties,
                                       const Size& parentSize) {
  // The reader is null here, so a setter in kCommonSetters must not use it. The loader is passed
  // for setSizeInUnit.
  applyPropertySetters(*node, properties, kCommonSetters, {this, nullptr, parentSize});
}

}  // namespace engine
