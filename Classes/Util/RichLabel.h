// A layout on the engine's rich-text element list, driven by a styled text of elements cut at
// "#", each element's fields cut at "|" (empty fields kept). The first field is the kind:
//   "0" a line break;
//   "1" colour, opacity, font, size, text: a text run;
//   "2" colour, opacity, image file: a picture;
//   "3" colour, opacity, font, size, title: a push button (kept in the button list) showing the
//       title in the colour in its normal, selected and disabled states, without zoom;
//   "4" colour, opacity, scale in percent, character-map file, character width and height,
//       first character, text: a character-map number at that scale.
// Other kinds are skipped. Missing or empty fields take the defaults: white ("r,g,b" otherwise),
// opacity 255, the engine's default font, size 14, scale 1. A character-map element without its
// text or first character is skipped (logged). Each element but the line break carries its
// 1-based position in the text as tag. GL thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/base/Vector.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/RichText.h"

class RichLabel : public engine::RichText {
 public:
  static constexpr float kDefaultFontSize = 14.0f;
  static constexpr std::uint8_t kDefaultOpacity = 255;

  [[nodiscard]] static RichLabel* create(const std::string& text);
  using engine::RichText::init;
  [[nodiscard]] virtual bool init(const std::string& text);

  void format(const std::string& text);
  // Replaces the content with the styled text's.
  void setString(const std::string& text);
  int getButtonNum() const { return static_cast<int>(buttons_.size()); }
  // Connects the handler to the button at the index, counting from 1; 0 or an index above the
  // count does nothing.
  void setButtonEvent(int index, engine::Ref* target, engine::Control::Handler handler,
                      engine::Control::EventType events);

  // The field at the index with its default.
  static engine::Color3B getColor(const std::vector<std::string>& fields, std::size_t index);
  static std::uint8_t getOpacity(const std::vector<std::string>& fields, std::size_t index);
  static float getFontSize(const std::vector<std::string>& fields, std::size_t index);
  static std::string getFont(const std::vector<std::string>& fields, std::size_t index);
  static float getScale(const std::vector<std::string>& fields, std::size_t index);
  // All pieces between separators, empty ones included.
  static void splitString(const std::string& text, const std::string& separator,
                          std::vector<std::string>& out);

 protected:
  RichLabel() = default;

 private:
  [[nodiscard]] engine::RichElement* makeElement(const std::vector<std::string>& fields, int tag);
  [[nodiscard]] engine::RichElement* makeButton(const std::vector<std::string>& fields, int tag);
  [[nodiscard]] engine::RichElement* makeNumber(const std::vector<std::string>& fields, int tag);

  engine::Vector<engine::ControlButton*> buttons_;
};
