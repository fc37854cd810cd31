/*
 * Turns a list of elements into child nodes and places them in lines. Elements only describe
 * content; elements_ holds them and renderers_ holds the nodes made from them. Each edit of the
 * list ends in formatText, which drops the old nodes, gets new ones from makeRenderer, then
 * measures all lines and places them. Sizes are read only during that run, so after a custom node
 * changes its size formatText has to be called again.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {

// The caller gets an object it does not own and must retain to keep. A failed allocation passes
// through as null, which is why the pointer is tested.
template <typename T>
T* autoreleased(T* object) {
  if (object)
    object->autorelease();
  return object;
}

}  // namespace

RichElementText::RichElementText(int tag, const Color3B& color, std::uint8_t opacity,
                                 std::string text, std::string fontName, float fontSize)
    : RichElement(Type::TEXT, tag, color, opacity),
      text_(std::move(text)),
      fontName_(std::move(fontName)),
      fontSize_(fontSize) {}

RichElementText* RichElementText::create(int tag, const Color3B& color, std::uint8_t opacity,
                                         const std::string& text, const std::string& fontName,
                                         float fontSize) {
  return autoreleased(new (std::nothrow)
                          RichElementText(tag, color, opacity, text, fontName, fontSize));
}

RichElementImage::RichElementImage(int tag, const Color3B& color, std::uint8_t opacity,
                                   std::string filePath)
    : RichElement(Type::IMAGE, tag, color, opacity), filePath_(std::move(filePath)) {}

RichElementImage* RichElementImage::create(int tag, const Color3B& color, std::uint8_t opacity,
                                           const std::string& filePath) {
  return autoreleased(new (std::nothrow) RichElementImage(tag, color, opacity, filePath));
}

// The element holds its own reference to the node, so the node survives being removed as a child
// in formatText and can be added again.
RichElementCustomNode::RichElementCustomNode(int tag, const Color3B& color, std::uint8_t opacity,
                                             Node* node)
    : RichElement(Type::CUSTOM, tag, color, opacity), node_(node) {}

RichElementCustomNode* RichElementCustomNode::create(int tag, const Color3B& color,
                                                     std::uint8_t opacity, Node* node) {
  return autoreleased(new (std::nothrow) RichElementCustomNode(tag, color, opacity, node));
}

RichElementNewLine* RichElementNewLine::create(int tag, const Color3B& color,
                                               std::uint8_t opacity) {
  return autoreleased(new (std::nothrow) RichElementNewLine(tag, color, opacity));
}

// A null element leaves the list alone, but the children are still rebuilt.
void RichText::pushBackElement(RichElement* element) {
  if (element)
    elements_.pushBack(element);
  formatText();
}

void RichText::insertElement(RichElement* element, int index) {
  // An index equal to the count is allowed and appends; one beyond it or below zero inserts
  // nothing.
  if (element && index >= 0 && index <= getElementCount())
    elements_.insert(index, element);
  formatText();
}

void RichText::removeElement(int index) {
  if (index >= 0 && index < getElementCount())
    elements_.erase(index);
  formatText();
}

void RichText::removeElement(RichElement* element) {
  elements_.eraseObject(element);
  formatText();
}

// Text and pictures get a new node on each call, while a custom element hands back the same node
// every time. The casts rely on each subclass constructor passing its own Type. A line break has
// no node and gives null.
Node* RichText::makeRenderer(const RichElement& element) const {
  switch (element.getType()) {
    case RichElement::Type::TEXT: {
      const auto& text = static_cast<const RichElementText&>(element);
      return Label::createWithSystemFont(text.getText(), text.getFontName(), text.getFontSize());
    }
    case RichElement::Type::IMAGE:
      return Sprite::create(static_cast<const RichElementImage&>(element).getFilePath());
    case RichElement::Type::CUSTOM:
      return static_cast<const RichElementCustomNode&>(element).getCustomNode();
    case RichElement::Type::NEWLINE:
      break;
  }
  return nullptr;
}

void RichText::formatText() {
  // The old nodes are found through renderers_, so children added by other code stay. They must go
  // before the list is cleared, and before a custom node is added as a child again.
  for (Node* renderer : renderers_) removeChild(renderer, true);
  renderers_.clear();
  // There is one line from the start, so n line breaks make n + 1 lines, and an empty list gives
  // one line of height 0.
  std::vector<std::vector<Node*>> lines(1);
  for (RichElement* element : elements_) {
    if (element->getType() == RichElement::Type::NEWLINE) {
      lines.emplace_back();
      continue;
    }
    Node* renderer = makeRenderer(*element);
    if (!renderer)
      continue;
    renderer->setColor(element->getColor());
    renderer->setOpacity(element->getOpacity());
    // With the anchor at the bottom left, the position set below is the node's lower left corner,
    // which is what lines up the bottoms within a line.
    renderer->setAnchorPoint(Vec2(0, 0));
    lines.back().push_back(renderer);
    renderers_.pushBack(renderer);
    addChild(renderer);
  }
  // First pass: the total height must be known before anything is placed, since the first line
  // goes at the top and y grows upward. A line without nodes has height 0 and takes no room.
  std::vector<float> heights;
  float width = 0;
  float height = 0;
  for (const auto& line : lines) {
    float lineWidth = 0;
    float lineHeight = 0;
    for (Node* renderer : line) {
      lineWidth += renderer->getBoundingBox().size.width;
      lineHeight = std::max(lineHeight, renderer->getBoundingBox().size.height);
    }
    heights.push_back(lineHeight);
    width = std::max(width, lineWidth);
    height += lineHeight;
  }
  // Second pass, going down from the total height. Lines of height 20 and 30 give 50, so the first
  // line sits at y = 30 and the second at y = 0.
  float top = height;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    top -= heights[i];
    float x = 0;
    for (Node* renderer : lines[i]) {
      renderer->setPosition(Vec2(x, top));
      x += renderer->getBoundingBox().size.width;
    }
  }
  setContentSize(Size(width, height));
}

}  // namespace engine
