#include "engine/screenfile/ScrollViewLoader.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/screenfile/NodeProperties.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

ScrollView::Direction directionOf(const std::string& name) {
  if (name == "horizontal")
    return ScrollView::Direction::HORIZONTAL;
  if (name == "vertical")
    return ScrollView::Direction::VERTICAL;
  if (name == "none")
    return ScrollView::Direction::NONE;
  return ScrollView::Direction::BOTH;
}

}  // namespace

ScrollViewLoader* ScrollViewLoader::create() {
  return makeAutoreleased<ScrollViewLoader>();
}

Node* ScrollViewLoader::createNode(Node*, CCBReader*) {
  return ScrollView::create();
}

void ScrollViewLoader::applyKindProperties(Node* node, const NodeProperties& properties,
                                           CCBReader*) {
  auto* view = nodeOfKind<ScrollView>(node, "ScrollView");
  if (!view)
    return;
  Size container;
  if (properties.getSize("containerSize", &container))
    view->setContainerSize(container);
  if (properties.has("direction"))
    view->setDirection(directionOf(properties.getString("direction")));
  if (properties.has("bounces"))
    view->setBounceable(properties.getBool("bounces", true));
  if (properties.has("clipping"))
    view->setClippingToBounds(properties.getBool("clipping", true));
}

void ScrollViewLoader::applySize(Node* node, const Size& size) {
  if (auto* view = dynamic_cast<ScrollView*>(node))
    view->setViewSize(size);
}

Node* ScrollViewLoader::getChildrenParent(Node* node) {
  auto* view = dynamic_cast<ScrollView*>(node);
  return view ? view->getContainer() : node;
}

}  // namespace engine
