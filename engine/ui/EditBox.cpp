/*
 * Holds text as UTF-8 and lets typing change it only between openKeyboard and closeKeyboard. Typed
 * text is filtered by allowedPart, then changeText stores it, updates the label and tells the
 * delegate. Counting and deleting work on decoded characters, since one character may take several
 * bytes. A single label shows the text, its asterisks or the placeholder, and refreshLabel picks
 * which.
 */
#include "engine/ui/EditBox.h"

#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/render/BitmapFont.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Label.h"
#include "engine/ui/Scale9Sprite.h"

namespace engine {
namespace {

// Writes one code point as one to four bytes: the first byte's high bits give the length, and each
// later byte carries six bits. U+20AC takes three bytes, E2 82 AC.
std::string encodeUtf8(char32_t character) {
  std::string text;
  if (character < 0x80) {
    text.push_back(static_cast<char>(character));
  } else if (character < 0x800) {
    text.push_back(static_cast<char>(0xC0 | (character >> 6)));
    text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  } else if (character < 0x10000) {
    text.push_back(static_cast<char>(0xE0 | (character >> 12)));
    text.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  } else {
    text.push_back(static_cast<char>(0xF0 | (character >> 18)));
    text.push_back(static_cast<char>(0x80 | ((character >> 12) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  }
  return text;
}

bool isDigit(char32_t character) {
  return character >= U'0' && character <= U'9';
}

// Whether the input mode lets the character follow the text.
bool accepts(EditBox::InputMode mode, char32_t character, const std::u32string& text) {
  switch (mode) {
    case EditBox::InputMode::NUMERIC:
      return isDigit(character);
    case EditBox::InputMode::PHONE_NUMBER:
      return isDigit(character) || (character == U'+' && text.empty());
    case EditBox::InputMode::DECIMAL:
      // A dot may come first but not twice: "1.2.3" typed into an empty box leaves "1.23".
      return isDigit(character) || (character == U'.' && text.find(U'.') == std::u32string::npos);
    case EditBox::InputMode::SINGLE_LINE:
      return character != U'\n' && character != U'\r';
    default:
      return true;
  }
}

}  // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
  auto* box = new (std::nothrow) EditBox();
  if (box && box->initWithSizeAndBackground(size, background)) {
    box->autorelease();
    return box;
  }
  delete box;
  return nullptr;
}

bool EditBox::initWithSizeAndBackground(const Size& size, Scale9Sprite* background) {
  // Checked before Control::init, so a refused box has not registered a touch listener.
  if (!background) {
    LOG_NOTE("an edit box needs a background");
    return false;
  }
  if (!Control::init())
    return false;
  setContentSize(size);
  background->setPreferredSize(size);
  background->setPosition(size.width / 2.0f, size.height / 2.0f);
  addChild(background, -1);
  label_ = Label::createWithSystemFont("", "", fontSize_);
  // Anchored at the middle of its left edge, the label grows to the right from x = 4 and stays
  // centred vertically.
  label_->setAnchorPoint(Vec2(0.0f, 0.5f));
  label_->setPosition(4.0f, size.height / 2.0f);
  addChild(label_);
  refreshLabel();
  return true;
}

// Meant for code, not typing: the input mode and maximum length are not applied and the delegate
// is not told. A delegate can therefore call it from editBoxTextChanged without starting a loop.
void EditBox::setText(const std::string& text) {
  text_ = text;
  refreshLabel();
}

void EditBox::setPlaceHolder(const std::string& text) {
  placeholder_ = text;
  refreshLabel();
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
  label_->setSystemFontName(fontName);
  setFontSize(fontSize);
}

void EditBox::setFontSize(float fontSize) {
  fontSize_ = fontSize;
  refreshLabel();
}

void EditBox::setFontColor(const Color3B& color) {
  fontColor_ = color;
  refreshLabel();
}

// Only the size is used, because the placeholder shares the text's label and so its font name.
void EditBox::setPlaceholderFont(const std::string&, float fontSize) {
  setPlaceholderFontSize(fontSize);
}

void EditBox::setPlaceholderFontSize(float fontSize) {
  placeholderFontSize_ = fontSize;
  refreshLabel();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
  placeholderColor_ = color;
  refreshLabel();
}

void EditBox::setInputFlag(InputFlag flag) {
  password_ = flag == InputFlag::PASSWORD;
  refreshLabel();
}

void EditBox::openKeyboard() {
  if (editing_)
    return;
  // Set before the delegate is told, so the delegate can insert text at once, and opening again
  // from there does nothing.
  editing_ = true;
  if (delegate_)
    delegate_->editBoxEditingDidBegin(this);
}

void EditBox::insertText(const std::string& typed) {
  if (!editing_)
    return;
  // Typing is added at the end of the text. When the filter keeps nothing, the delegate hears
  // nothing.
  std::string kept = allowedPart(typed);
  if (!kept.empty())
    changeText(text_ + kept);
}

void EditBox::deleteBackward() {
  if (!editing_ || text_.empty())
    return;
  // Removes a whole code point; dropping the last byte would leave a broken character behind.
  std::u32string characters = BitmapFont::decodeUtf8(text_);
  characters.pop_back();
  std::string shorter;
  for (char32_t character : characters) shorter += encodeUtf8(character);
  changeText(shorter);
}

void EditBox::closeKeyboard(bool byReturnKey) {
  if (!editing_)
    return;
  // Cleared first, so a delegate that closes the keyboard again causes no second notice.
  editing_ = false;
  if (!delegate_)
    return;
  delegate_->editBoxEditingDidEnd(this);
  if (byReturnKey)
    delegate_->editBoxReturn(this);
}

std::string EditBox::allowedPart(const std::string& typed) const {
  std::u32string text = BitmapFont::decodeUtf8(text_);
  std::string kept;
  for (char32_t character : BitmapFont::decodeUtf8(typed)) {
    // A maximum of 0 or less means no limit. The local text grows with each kept character, so
    // with a maximum of 5 and "abc" in the box, typing "xyz" keeps "xy".
    if (maxLength_ > 0 && text.size() >= static_cast<std::size_t>(maxLength_))
      break;
    // A refused character is skipped and the rest still gets its turn: in NUMERIC mode "1a2" keeps
    // "12".
    if (!accepts(inputMode_, character, text))
      continue;
    text.push_back(character);
    kept += encodeUtf8(character);
  }
  return kept;
}

void EditBox::changeText(const std::string& text) {
  text_ = text;
  refreshLabel();
  if (delegate_)
    delegate_->editBoxTextChanged(this, text_);
}

std::string EditBox::getDisplayedText() const {
  if (text_.empty())
    return placeholder_;
  if (!password_)
    return text_;
  // One asterisk per character, not per byte.
  return std::string(BitmapFont::decodeUtf8(text_).size(), '*');
}

void EditBox::refreshLabel() {
  // Setters may run before the label exists; their values are shown by the refresh that ends
  // initialisation.
  if (!label_)
    return;
  bool showingPlaceholder = text_.empty();
  label_->setString(getDisplayedText());
  label_->setSystemFontSize(showingPlaceholder ? placeholderFontSize_ : fontSize_);
  label_->setColor(showingPlaceholder ? placeholderColor_ : fontColor_);
}

bool EditBox::onTouchBegan(Touch* touch, Event*) {
  touchInside_ = isEnabled() && isVisibleInTree() && isTouchInside(touch);
  return touchInside_;
}

void EditBox::onTouchEnded(Touch* touch, Event*) {
  // The keyboard opens only when the touch ends, so sliding off the box before lifting the finger
  // leaves it closed.
  if (touchInside_ && isTouchInside(touch))
    openKeyboard();
  touchInside_ = false;
}

}  // namespace engine
