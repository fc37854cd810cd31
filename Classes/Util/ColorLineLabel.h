// One line of coloured runs side by side, its width growing with the text. Runs are cut at
// "||", fields at "|" (empty pieces dropped): 1 text; 2 colour "r,g,b" (white without three
// numbers); 3 font size, held to the default size at most; 4 font name. The line is as tall as
// the default size. GL thread only.
#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/scene/Layer.h"

class ColorLineLabel : public engine::Layer {
 public:
  [[nodiscard]] static ColorLineLabel* create(const std::string& text, const std::string& font,
                                              float fontSize, const engine::Color3B& colour);
  [[nodiscard]] bool init(const std::string& text, const std::string& font, float fontSize,
                          const engine::Color3B& colour);
  const std::string& getText() const { return text_; }
  void setText(const std::string& text) { text_ = text; }

 private:
  ColorLineLabel() = default;

  std::string text_;
};
