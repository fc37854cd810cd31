/*
 * Builds a scroll view from a screen-file entry. The kind's own keys go through kSetters, while
 * the common size is redirected to the visible area by applySize. Children are redirected to the
 * container by getChildrenParent.
 */
#include "engine/screenfile/ScrollViewLoader.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/screenfile/NamedValue.h"
#include "engine/screenfile/NodeProperties.h"
#include "engine/screenfile/PropertySetter.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// BOTH has no row: setDirection passes it as the fallback, so an unknown name scrolls both ways.
constexpr NamedValue<ScrollView::Direction> kDirections[] = {
    {"horizontal", ScrollView::Direction::HORIZONTAL},
    {"vertical", ScrollView::Direction::VERTICAL},
    {"none", ScrollView::Direction::NONE}};

void setDirection(ScrollView& view, const NodeProperties& properties, const char* key,
                  const PropertyContext&) {
  view.setDirection(
      valueNamed(kDirections, properties.getString(key), ScrollView::Direction::BOTH));
}

// "bounces" and "clipping" turn true on a value of the wrong type; a "containerSize" that can't be
// read leaves the container as it is.
constexpr PropertySetter<ScrollView> kSetters[] = {
    {"containerSize", &setSize<ScrollView, &ScrollView::setContainerSize>},
    {"direction", &setDirection},
    {"bounces", &setBool<ScrollView, &ScrollView::setBounceable, true>},
    {"clipping", &setBool<ScrollView, &ScrollView::setClippingToBounds, true>},
};

}  // namespace

ScrollViewLoader* ScrollViewLoader::create() {
  return makeAutoreleased<ScrollViewLoader>();
}

Node* ScrollViewLoader::createNode(Node*, CCBReader*) {
  return ScrollView::create();
}

void ScrollViewLoader::applyKindProperties(Node* node, const NodeProperties& properties,
                                           CCBReader* reader) {
  if (auto* view = nodeOfKind<ScrollView>(node, "ScrollView"))
    applyPropertySetters(*view, properties, kSetters, {this, reader, Size()});
}

// This sets the visible area only; the scrolled content gets its size from "containerSize".
void ScrollViewLoader::applySize(Node* node, const Size& size) {
  if (auto* view = dynamic_cast<ScrollView*>(node))
    view->setViewSize(size);
}

// Children have to sit in the container to move with the scrolled content. A node that is not a
// scroll view takes its children directly.
Node* ScrollViewLoader::getChildrenParent(Node* node) {
  auto* view = dynamic_cast<ScrollView*>(node);
  return view ? view->getContainer() : node;
}

}  // namespace engine
