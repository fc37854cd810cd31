/*
 * Turns a styled string into labels on a text layer and handles dragging and clicks on them.
 * Setting the string cuts it into runs, reads each run's fields and places labels from a shared
 * cursor, which marks the top left of the next label with y growing upward. The line height goes
 * with the cursor: together they give the bottom of the text, which bounds dragging and sets the
 * fitted height. Clickable labels are grouped by id, so that all parts of a wrapped run light up
 * and answer together.
 */
#include "Util/MultiColorLabel.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Label.h"

using engine::Color3B;
using engine::Label;
using engine::Size;
using engine::Vec2;

namespace {

const Color3B kPressedDark(255, 255, 0);
const Color3B kPressedLight(0, 255, 0);
// Labels with a red part above this light up green instead of yellow.
constexpr int kDarkRed = 128;

// Measured sizes of characters at the measuring size, by font + "_" + character.
std::map<std::string, Size>& measurements() {
  static std::map<std::string, Size> cache;
  return cache;
}

engine::EventDispatcher* dispatcher() {
  return engine::Director::getInstance()->getEventDispatcher();
}

// The bounding box is in the parent's coordinates, so its origin is converted to world space
// before it is compared with the touch.
bool touches(const engine::Node* node, const Vec2& location) {
  const engine::Rect box = node->getBoundingBox();
  const Vec2 origin =
      node->getParent() ? node->getParent()->convertToWorldSpace(box.origin) : box.origin;
  return engine::Rect(origin, box.size).containsPoint(location);
}

// A missing or non-numeric field gives 0, which readRun takes as "not given".
int numberOf(const std::vector<std::string>& fields, std::size_t index) {
  return index < fields.size() ? std::atoi(fields[index].c_str()) : 0;
}

}  // namespace

MultiColorLabel* MultiColorLabel::create(const std::string& text, float width, float height,
                                         const Color3B& colour, const std::string& font,
                                         float fontSize, ClickCallback callback) {
  auto* label = new (std::nothrow) MultiColorLabel();
  if (label && label->init(text, width, height, colour, font, fontSize, std::move(callback))) {
    label->autorelease();
    return label;
  }
  delete label;
  return nullptr;
}

MultiColorLabel::~MultiColorLabel() {
  clearClickListeners();
  // The drag listener is null when init failed before reaching addListener.
  if (dragListener_)
    dispatcher()->removeEventListener(dragListener_.get());
}

bool MultiColorLabel::init(const std::string& text, float width, float height,
                           const Color3B& colour, const std::string& font, float fontSize,
                           ClickCallback callback) {
  mainLayer_ = engine::LayerColor::create(engine::Color4B(150, 0, 50, 0), width, height);
  textLayer_ = engine::LayerColor::create(engine::Color4B(0, 100, 0, 0), width, height);
  if (!mainLayer_ || !textLayer_)
    return false;
  mainLayer_->addChild(textLayer_);
  if (!initWithViewSize(Size(width, height), mainLayer_))
    return false;
  // The scroll view's own touch handling is switched off; addListener supplies the vertical drag
  // instead.
  setTouchEnabled(false);
  callback_ = std::move(callback);
  // The defaults must be in place before setString, because readRun copies them into each run.
  defaultFont_ = font;
  defaultFontSize_ = fontSize;
  defaultColour_ = colour;
  cursor_ = Vec2(0, height);
  lineHeight_ = 0;
  if (!text.empty())
    setString(text);
  addListener();
  return true;
}

void MultiColorLabel::splitString(const std::string& text, const std::string& separator,
                                  std::vector<std::string>& out) {
  // An empty separator would be found at `start` every time and the loop would never advance.
  if (separator.empty())
    return;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further separator `end` is the text's end, so the last piece is taken and the next
    // `start` lies past the end, which stops the loop.
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start)
      out.push_back(text.substr(start, end - start));
    start = end + separator.size();
  }
}

int MultiColorLabel::utf8StringToChar(const std::string& text, std::vector<std::string>& out) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const auto first = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    // The thresholds are the highest first bytes of the next shorter length: 0xE4 is above 0xDF
    // but not above 0xEF, so it starts a 3-byte character. Bytes up to 0xBF, stray continuation
    // bytes included, count as one.
    if (first > 0xFB)
      length = 6;
    else if (first > 0xF7)
      length = 5;
    else if (first > 0xEF)
      length = 4;
    else if (first > 0xDF)
      length = 3;
    else if (first > 0xBF)
      length = 2;
    length = std::min(length, text.size() - i);
    out.push_back(text.substr(i, length));
    i += length;
  }
  return count;
}

Color3B MultiColorLabel::stringColorToColor3B(const std::string& text) {
  std::vector<std::string> parts;
  splitString(text, ",", parts);
  // Empty pieces are dropped by the split, so "255,,0" has only two numbers and gives white.
  if (parts.size() < 3)
    return Color3B(255, 255, 255);
  // Conversion to 8 bits keeps each number modulo 256.
  return Color3B(static_cast<std::uint8_t>(std::atoi(parts[0].c_str())),
                 static_cast<std::uint8_t>(std::atoi(parts[1].c_str())),
                 static_cast<std::uint8_t>(std::atoi(parts[2].c_str())));
}

Size MultiColorLabel::computeCharSize(const std::string& character, const std::string& font,
                                      float fontSize) {
  // A line break has no width and takes the height of the current line. It stays out of the cache
  // because that height changes during layout.
  if (character == "\n")
    return Size(0, lineHeight_);
  const std::string key = font + "_" + character;
  auto found = measurements().find(key);
  if (found == measurements().end()) {
    engine::RefPtr<Label> probe = Label::createWithSystemFont(character, font, kMeasureSize);
    // A label that cannot be made is cached as a zero size, so it is not tried again.
    found = measurements().emplace(key, probe ? probe->getContentSize() : Size::ZERO).first;
  }
  // One measurement serves all font sizes: 10 x 24 measured at 20 points becomes 15 x 36 at 30.
  const float scale = fontSize / kMeasureSize;
  const Size size(found->second.width * scale, found->second.height * scale);
  // Measuring also raises the line height, so layout depends on this call as well as on its
  // result.
  lineHeight_ = std::max(lineHeight_, size.height);
  return size;
}

MultiColorLabel::Run MultiColorLabel::readRun(const std::string& run) const {
  std::vector<std::string> fields;
  splitString(run, "|", fields);
  Run result{
      fields.empty() ? "" : fields[0], defaultColour_, defaultFontSize_, defaultFont_, 0, false};
  // "0,0,0" is the shortest full colour, at 5 characters. Since empty fields vanish and would
  // shift the later ones, a short filler keeps the place: "Hi|0|24" has the default colour and
  // size 24.
  if (fields.size() > 1 && fields[1].size() > 4)
    result.colour = stringColorToColor3B(fields[1]);
  if (const int size = numberOf(fields, 2); size != 0)
    result.fontSize = static_cast<float>(size);
  if (fields.size() > 3)
    result.font = fields[3];
  result.clickId = numberOf(fields, 4);
  result.centred = numberOf(fields, 5) != 0;
  return result;
}

void MultiColorLabel::setString(const std::string& text) {
  text_ = text;
  // The listeners go first, since they capture raw label pointers, and the click sets below are
  // emptied for the same reason once the labels are removed.
  clearClickListeners();
  textLayer_->removeAllChildren();
  clickSets_.clear();
  cursor_ = Vec2(0, getContainer()->getContentSize().height);
  // Undoes any earlier drag, so the new text starts at its top.
  textLayer_->setPosition(Vec2(0, 0));
  std::vector<std::string> runs;
  splitString(text, "||", runs);
  for (const std::string& run : runs) addString(readRun(run));
}

void MultiColorLabel::addString(const Run& run) {
  std::vector<std::string> characters;
  utf8StringToChar(run.text, characters);
  if (run.centred) {
    // A centred run needs a line of its own, so a partly filled line is closed first.
    if (cursor_.x != 0)
      cursor_ = Vec2(0, cursor_.y - lineHeight_);
    addCenterLabel(run.text, run);
    return;
  }
  const float wrapAt = mainLayer_->getContentSize().width - kWrapMargin;
  float x = cursor_.x;
  float y = cursor_.y;
  std::string line;
  // `x` runs ahead to the end of the collected text while `cursor_` stays at its start. With a
  // width of 100 the limit is 95: nine characters 10 wide reach 90, the tenth would reach 100, so
  // the nine become a label and the tenth opens the next line with x at 10.
  for (const std::string& c : characters) {
    const Size size = computeCharSize(c, run.font, run.fontSize);
    if (x + size.width < wrapAt && c != "\n") {
      x += size.width;
      line += c;
      continue;
    }
    // The break stays in the label's text, and so in the joined text a click reports.
    if (c == "\n")
      line += c;
    y -= size.height;
    // Called even when `line` is empty, because addLabel is also what moves the cursor to the next
    // line.
    addLabel(line, run, Vec2(0, y));
    line = c == "\n" ? "" : c;
    x = size.width;
  }
  // The rest stays on an open line; the next run continues at x.
  if (!line.empty())
    addLabel(line, run, Vec2(x, y));
}

void MultiColorLabel::addLabel(const std::string& text, const Run& run, const Vec2& nextCursor) {
  Label* label = Label::createWithSystemFont(text, run.font, run.fontSize);
  if (!label)
    return;
  label->setAnchorPoint(Vec2(0, 1));
  // The label takes the old cursor, so this must come before the cursor moves on.
  label->setPosition(cursor_);
  cursor_ = nextCursor;
  addToLayer(label, run);
}

void MultiColorLabel::addCenterLabel(const std::string& text, const Run& run) {
  Label* label = Label::createWithSystemFont(text, run.font, run.fontSize,
                                             Size(mainLayer_->getContentSize().width, 0),
                                             engine::TextHAlignment::CENTER);
  if (!label)
    return;
  label->setAnchorPoint(Vec2(0, 1));
  label->setPosition(cursor_);
  cursor_.y -= label->getContentSize().height;
  // The cursor already stands below this label, so a kept line height would count its height twice
  // in the drag limit and in autoSetHeight.
  lineHeight_ = 0;
  addToLayer(label, run);
}

void MultiColorLabel::addToLayer(Label* label, const Run& run) {
  textLayer_->addChild(label);
  label->setColor(run.colour);
  if (run.clickId == 0)
    return;
  addClickTextListener(label, run.clickId);
  clickSets_[run.clickId].labels.push_back(label);
}

void MultiColorLabel::lightUp(int clickId) {
  ClickSet& set = clickSets_[clickId];
  // `saved` runs parallel to `labels`, so it is emptied before each press fills it again.
  set.saved.clear();
  for (Label* label : set.labels) {
    set.saved.push_back(label->getColor());
    label->setColor(label->getColor().r <= kDarkRed ? kPressedDark : kPressedLight);
  }
}

void MultiColorLabel::restore(int clickId) {
  ClickSet& set = clickSets_[clickId];
  for (std::size_t i = 0; i < set.labels.size() && i < set.saved.size(); ++i)
    set.labels[i]->setColor(set.saved[i]);
}

void MultiColorLabel::addClickTextListener(Label* label, int clickId) {
  engine::RefPtr<engine::EventListenerTouchOneByOne> listener =
      engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [this, label, clickId](engine::Touch* touch, engine::Event*) {
    if (!touches(label, touch->getLocation()))
      return false;
    // One flag serves all the clickable labels of this box.
    pressed_ = true;
    lightUp(clickId);
    return true;
  };
  listener->onTouchMoved = [this, label, clickId](engine::Touch* touch, engine::Event*) {
    if (!pressed_ || touches(label, touch->getLocation()))
      return;
    // Sliding off cancels the press: sliding back neither lights the run again nor lets the
    // release call back.
    pressed_ = false;
    restore(clickId);
  };
  listener->onTouchEnded = [this, clickId](engine::Touch*, engine::Event*) {
    if (!pressed_)
      return;
    pressed_ = false;
    std::string joined;
    for (Label* member : clickSets_[clickId].labels) joined += member->getString();
    restore(clickId);
    // The callback comes last because it may call setString, which drops the labels and click sets
    // used above.
    if (callback_ && isVisible())
      callback_(clickId, joined);
  };
  listener->onTouchCancelled = [this, clickId](engine::Touch*, engine::Event*) {
    if (pressed_)
      restore(clickId);
    pressed_ = false;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener.get(), label);
  clickListeners_.push_back(listener);
}

void MultiColorLabel::clearClickListeners() {
  // The dispatcher must let go of each listener, as its handlers hold raw pointers to this box and
  // its label.
  for (const auto& listener : clickListeners_) dispatcher()->removeEventListener(listener.get());
  clickListeners_.clear();
}

void MultiColorLabel::addListener() {
  dragListener_ = engine::EventListenerTouchOneByOne::create();
  dragListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    if (!touches(mainLayer_, touch->getLocation()))
      return false;
    lastTouchY_ = touch->getLocation().y;
    return true;
  };
  dragListener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
    const float y = touch->getLocation().y;
    const float moved = textLayer_->getPositionY() - lastTouchY_ + y;
    // The limit is how far the text's bottom lies below the view. With the cursor at -50 and a
    // line height of 20, the layer can rise by 70; when the text fits, the limit is not above 0
    // and it cannot be pulled up. A step past either bound is dropped whole, not shortened.
    if (moved >= 0 && moved <= lineHeight_ - cursor_.y)
      textLayer_->setPositionY(moved);
    // Updated even after a refused step, so the next one is measured from where the finger is now.
    lastTouchY_ = y;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(dragListener_.get(), mainLayer_);
}

void MultiColorLabel::autoSetHeight() {
  Size size = mainLayer_->getContentSize();
  // Height used down to the last line's top, plus that line: a view of 100 with the cursor at 40
  // and a line height of 20 becomes 80. The figures come from the last layout, so a text stored
  // with setText alone is not yet counted.
  size.height = size.height - cursor_.y + lineHeight_;
  mainLayer_->setContentSize(size);
  setContentSize(size);
  setViewSize(size);
  // Labels were placed from the old top, so they are laid out again for the new height.
  setString(text_);
}
