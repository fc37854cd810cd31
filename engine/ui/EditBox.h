// A one-field text entry. It shows its text (or, while empty, its placeholder in the
// placeholder's colour and size) over a nine-patch background.
//
// Headless keyboard: a tap on the box (touch up inside) opens the keyboard
// (`editBoxEditingDidBegin`); text then arrives through `insertText` (from the host's input
// script or a test): characters the input mode does not allow are dropped (NUMERIC and
// PHONE_NUMBER keep digits, DECIMAL digits and one '.', PHONE_NUMBER also a leading '+') and
// the text is cut at the maximum length in characters (0 = no limit); every change is told
// (`editBoxTextChanged`). `closeKeyboard` ends the editing (`editBoxEditingDidEnd`, then
// `editBoxReturn` when the return key closed it). PASSWORD shows one '*' per character.
//
// Ownership: the box holds its background and labels as children; the delegate is not
// retained. GL thread only.
#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/ui/Control.h"

namespace engine {

class EditBoxDelegate;
class Label;
class Scale9Sprite;

class EditBox : public Control {
 public:
  enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
  enum class InputFlag {
    PASSWORD,
    SENSITIVE,
    INITIAL_CAPS_WORD,
    INITIAL_CAPS_SENTENCE,
    INITIAL_CAPS_ALL_CHARACTERS
  };
  enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO };

  // Null without a background (logged).
  static EditBox* create(const Size& size, Scale9Sprite* background);

  bool initWithSizeAndBackground(const Size& size, Scale9Sprite* background);

  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  void setPlaceHolder(const std::string& text);
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setFont(const std::string& fontName, float fontSize);
  void setFontSize(float fontSize);
  void setFontColor(const Color3B& color);
  void setPlaceholderFont(const std::string& fontName, float fontSize);
  void setPlaceholderFontSize(float fontSize);
  void setPlaceholderFontColor(const Color3B& color);
  void setMaxLength(int maxLength) { maxLength_ = maxLength < 0 ? 0 : maxLength; }
  int getMaxLength() const { return maxLength_; }
  void setInputMode(InputMode mode) { inputMode_ = mode; }
  InputMode getInputMode() const { return inputMode_; }
  void setInputFlag(InputFlag flag);
  void setReturnType(KeyboardReturnType type) { returnType_ = type; }
  KeyboardReturnType getReturnType() const { return returnType_; }
  void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
  EditBoxDelegate* getDelegate() const { return delegate_; }

  void openKeyboard();
  bool isEditing() const { return editing_; }
  // Adds typed text at the end while editing; ignored otherwise.
  void insertText(const std::string& typed);
  // Takes the last character away while editing.
  void deleteBackward();
  void closeKeyboard(bool byReturnKey = true);
  // The text shown now (the placeholder, or stars for a password).
  std::string getDisplayedText() const;

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;

 protected:
  EditBox() = default;

 private:
  std::string allowedPart(const std::string& typed) const;
  void changeText(const std::string& text);
  void refreshLabel();

  std::string text_;
  std::string placeholder_;
  Label* label_ = nullptr;
  float fontSize_ = 20.0f;
  float placeholderFontSize_ = 20.0f;
  Color3B fontColor_ = Color3B::WHITE;
  Color3B placeholderColor_ = Color3B::GRAY;
  int maxLength_ = 0;
  InputMode inputMode_ = InputMode::SINGLE_LINE;
  bool password_ = false;
  KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
  EditBoxDelegate* delegate_ = nullptr;
  bool editing_ = false;
  bool touchInside_ = false;
};

}  // namespace engine
