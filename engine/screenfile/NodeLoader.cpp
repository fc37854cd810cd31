#include "engine/screenfile/NodeLoader.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/MakeAutoreleased.h"
#include "engine/scene/Node.h"
#include "engine/screenfile/NodeProperties.h"

namespace engine {
namespace {

bool inPercent(const NodeProperties& properties, const char* unitKey) {
  return properties.getString(unitKey) == "percent";
}

}  // namespace

NodeLoader* NodeLoader::create() {
  return makeAutoreleased<NodeLoader>();
}

Node* NodeLoader::loadNode(Node* parent, const NodeProperties& properties, const Size& parentSize,
                           CCBReader* reader) {
  Node* node = createNode(parent, reader);
  if (!node) {
    LOG_NOTE("the loader made no node for \"%s\"", properties.getString("kind").c_str());
    return nullptr;
  }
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
  Size size;
  if (properties.getSize("size", &size)) {
    if (inPercent(properties, "sizeUnit")) {
      size = Size(size.width * parentSize.width / 100.0f, size.height * parentSize.height / 100.0f);
    }
    applySize(node, size);
  }
  Vec2 vector;
  if (properties.getVec2("anchor", &vector))
    node->setAnchorPoint(vector);
  if (properties.has("ignoreAnchor")) {
    node->ignoreAnchorPointForPosition(properties.getBool("ignoreAnchor", false));
  }
  if (properties.getVec2("position", &vector)) {
    if (inPercent(properties, "positionUnit")) {
      vector = Vec2(vector.x * parentSize.width / 100.0f, vector.y * parentSize.height / 100.0f);
    }
    node->setPosition(vector);
  }
  if (properties.getScale("scale", &vector))
    node->setScale(vector.x, vector.y);
  if (properties.has("rotation"))
    node->setRotation(properties.getFloat("rotation", 0.0f));
  if (properties.has("visible"))
    node->setVisible(properties.getBool("visible", true));
  if (properties.has("tag"))
    node->setTag(properties.getInt("tag", Node::INVALID_TAG));
  if (properties.has("name"))
    node->setName(properties.getString("name"));
  if (properties.has("zOrder"))
    node->setLocalZOrder(properties.getInt("zOrder", 0));
  if (properties.has("cascadeOpacity")) {
    node->setCascadeOpacityEnabled(properties.getBool("cascadeOpacity", false));
  }
  if (properties.has("cascadeColor")) {
    node->setCascadeColorEnabled(properties.getBool("cascadeColor", false));
  }
  Color3B color;
  if (properties.getColor3B("color", &color))
    node->setColor(color);
  if (properties.has("opacity")) {
    float opacity = std::clamp(properties.getFloat("opacity", 255.0f), 0.0f, 255.0f);
    node->setOpacity(static_cast<std::uint8_t>(std::lround(opacity)));
  }
}

}  // namespace engine
