/*
 * Builds rich-text elements from a styled text in two cuts: format splits it into elements and
 * each element into fields, and makeElement picks the builder by the first field. The field
 * readers supply a default where a field is missing or empty, so short elements still work.
 * Buttons also go into a list of their own, which setButtonEvent uses to reach them after the
 * layout is built.
 */
#include "Util/RichLabel.h"

#include <cstdlib>
#include <new>

#include "Util/MultiColorLabel.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"

namespace {

const engine::Color3B kWhite(255, 255, 255);

// Reading past the end gives an empty text, which lets the callers treat a missing field and an
// empty one alike.
std::string field(const std::vector<std::string>& fields, std::size_t index) {
  return index < fields.size() ? fields[index] : std::string();
}

}  // namespace

RichLabel* RichLabel::create(const std::string& text) {
  auto* label = new (std::nothrow) RichLabel();
  if (label && label->init(text)) {
    label->autorelease();
    return label;
  }
  delete label;
  return nullptr;
}

bool RichLabel::init(const std::string& text) {
  if (!RichText::init())
    return false;
  format(text);
  return true;
}

// Appends to `out` without clearing it. "a||b" cut at "|" gives "a", "" and "b", so an empty field
// keeps the later ones at their index. There is no escape: a shown text cannot contain "#" or "|"
// itself.
void RichLabel::splitString(const std::string& text, const std::string& separator,
                            std::vector<std::string>& out) {
  // An empty separator would be found at the same place again and again, and the loop below would
  // never end.
  if (separator.empty()) {
    out.push_back(text);
    return;
  }
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos;
       start = end + separator.size())
    out.push_back(text.substr(start, end - start));
  out.push_back(text.substr(start));
}

engine::Color3B RichLabel::getColor(const std::vector<std::string>& fields, std::size_t index) {
  const std::string colour = field(fields, index);
  return colour.empty() ? kWhite : MultiColorLabel::stringColorToColor3B(colour);
}

std::uint8_t RichLabel::getOpacity(const std::vector<std::string>& fields, std::size_t index) {
  const std::string opacity = field(fields, index);
  return opacity.empty() ? kDefaultOpacity : static_cast<std::uint8_t>(std::atoi(opacity.c_str()));
}

float RichLabel::getFontSize(const std::vector<std::string>& fields, std::size_t index) {
  const std::string size = field(fields, index);
  return size.empty() ? kDefaultFontSize : static_cast<float>(std::atof(size.c_str()));
}

std::string RichLabel::getFont(const std::vector<std::string>& fields, std::size_t index) {
  return field(fields, index);  // empty: the engine's default font
}

// The field is a percentage: "150" gives 1.5.
float RichLabel::getScale(const std::vector<std::string>& fields, std::size_t index) {
  const std::string scale = field(fields, index);
  return scale.empty() ? 1.0f : static_cast<float>(std::atof(scale.c_str())) / 100.0f;
}

// Adds to what the label already holds, and the tags start at 1 again on each call; setString is
// the way to replace the content.
void RichLabel::format(const std::string& text) {
  if (text.empty())
    return;
  std::vector<std::string> elements;
  splitString(text, "#", elements);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    std::vector<std::string> fields;
    splitString(elements[i], "|", fields);
    LOG_NOTE("rich label element %zu: %s", i + 1, elements[i].c_str());
    // A skipped element still uses up its position: when the second of three is skipped, the tags
    // are 1 and 3. The empty piece after a closing "#" is skipped in this way too.
    if (engine::RichElement* element = makeElement(fields, static_cast<int>(i) + 1))
      pushBackElement(element);
  }
}

// The place of a field depends on the kind: the text of a run is field 5, the image file of a
// picture field 3. In "1|255,0,0|||20|Hi" the empty opacity and font take their defaults, and "Hi"
// is drawn red at size 20.
engine::RichElement* RichLabel::makeElement(const std::vector<std::string>& fields, int tag) {
  const std::string kind = field(fields, 0);
  if (kind == "0")
    return engine::RichElementNewLine::create(0, kWhite, kDefaultOpacity);
  if (kind == "1")
    return engine::RichElementText::create(tag, getColor(fields, 1), getOpacity(fields, 2),
                                           field(fields, 5), getFont(fields, 3),
                                           getFontSize(fields, 4));
  if (kind == "2")
    return engine::RichElementImage::create(tag, getColor(fields, 1), getOpacity(fields, 2),
                                            field(fields, 3));
  if (kind == "3")
    return makeButton(fields, tag);
  if (kind == "4")
    return makeNumber(fields, tag);
  return nullptr;
}

engine::RichElement* RichLabel::makeButton(const std::vector<std::string>& fields, int tag) {
  const engine::Color3B colour = getColor(fields, 1);
  engine::ControlButton* button =
      engine::ControlButton::create(field(fields, 5), getFont(fields, 3), getFontSize(fields, 4));
  if (!button)
    return nullptr;
  for (auto state : {engine::Control::State::NORMAL, engine::Control::State::SELECTED,
                     engine::Control::State::DISABLED})
    button->setTitleColorForState(colour, state);
  button->setZoomOnTouchDown(false);
  // The list counts buttons only, so its index differs from the tag: for a text run followed by a
  // button, the button has index 1 and tag 2.
  buttons_.pushBack(button);
  return engine::RichElementCustomNode::create(tag, colour, getOpacity(fields, 2), button);
}

engine::RichElement* RichLabel::makeNumber(const std::vector<std::string>& fields, int tag) {
  const std::string first = field(fields, 7);
  // Checked before the label is made, because `first[0]` below needs a character to start the map
  // from.
  if (first.empty() || field(fields, 8).empty()) {
    LOG_WARNING(
        "rich label element %d: a character-map number needs its first character and "
        "its text",
        tag);
    return nullptr;
  }
  engine::Label* number =
      engine::Label::createWithCharMap(field(fields, 4), std::atoi(field(fields, 5).c_str()),
                                       std::atoi(field(fields, 6).c_str()), first[0]);
  if (!number)
    return nullptr;
  number->setString(field(fields, 8));
  number->setScale(getScale(fields, 3));
  return engine::RichElementCustomNode::create(tag, getColor(fields, 1), getOpacity(fields, 2),
                                               number);
}

// The button list is emptied along with the elements, so that indexes start at 1 again for the new
// text. Handlers connected earlier belong to the old buttons and must be connected again.
void RichLabel::setString(const std::string& text) {
  buttons_.clear();
  while (getElementCount() > 0) removeElement(0);
  format(text);
}

void RichLabel::setButtonEvent(int index, engine::Ref* target, engine::Control::Handler handler,
                               engine::Control::EventType events) {
  if (index < 1 || index > getButtonNum())
    return;
  buttons_.at(index - 1)->addTargetWithActionForControlEvents(target, std::move(handler), events);
}
