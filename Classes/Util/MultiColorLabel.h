// A clipped, vertically draggable text box that lays out a styled text: runs cut at "||",
// fields of a run at "|" (empty pieces dropped at both levels):
//   1 text; 2 colour "r,g,b" (used only when longer than 4 characters); 3 font size (0 or
//   absent: the default); 4 font name; 5 click id (0 or absent: not clickable); 6 centred (a
//   non-zero number puts the run on its own centred line).
// Runs wrap character by character at the view's width less 5 and at "\n". A pressed
// clickable run lights every label of its id (yellow, or green for labels whose red is above
// 128); releasing on it gives each label its own colour back and calls back with the id and
// the joined texts of the id's labels. The text can be pulled up until its last line shows.
//
// Character sizes are measured once per font at 20 points and scaled; the cache is shared by
// every label. GL thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Label;
class LayerColor;
}  // namespace engine

class MultiColorLabel : public engine::ScrollView {
 public:
  using ClickCallback = std::function<void(int clickId, const std::string& text)>;
  static constexpr float kWrapMargin = 5.0f;
  static constexpr float kMeasureSize = 20.0f;

  [[nodiscard]] static MultiColorLabel* create(const std::string& text, float width, float height,
                                               const engine::Color3B& colour,
                                               const std::string& font, float fontSize,
                                               ClickCallback callback);
  ~MultiColorLabel() override;
  [[nodiscard]] bool init(const std::string& text, float width, float height,
                          const engine::Color3B& colour, const std::string& font, float fontSize,
                          ClickCallback callback);

  void setString(const std::string& text);
  // Fits the view's height to the laid-out text and lays it out again from the new top.
  void autoSetHeight();
  const std::string& getText() const { return text_; }
  void setText(const std::string& text) { text_ = text; }
  const engine::Vec2& getCurPoint() const { return cursor_; }
  void setCurPoint(const engine::Vec2& point) { cursor_ = point; }
  engine::LayerColor* getTextLayer() const { return textLayer_; }
  engine::LayerColor* getMianLayer() const { return mainLayer_; }
  float getLineHeight() const { return lineHeight_; }

  // Appends the non-empty pieces between separators; an empty separator appends nothing.
  static void splitString(const std::string& text, const std::string& separator,
                          std::vector<std::string>& out);
  // One piece per UTF-8 character, its length from its first byte; a character cut short by
  // the end of the text keeps the bytes that are left. Answers the number of pieces.
  static int utf8StringToChar(const std::string& text, std::vector<std::string>& out);
  // "r,g,b", each number modulo 256; white without three numbers.
  static engine::Color3B stringColorToColor3B(const std::string& text);
  engine::Size computeCharSize(const std::string& character, const std::string& font,
                               float fontSize);

 private:
  struct Run {
    std::string text;
    engine::Color3B colour;
    float fontSize;
    std::string font;
    int clickId;
    bool centred;
  };
  // The labels of one click id, with the colour each had before it lit up.
  struct ClickSet {
    std::vector<engine::Label*> labels;
    std::vector<engine::Color3B> saved;
  };

  MultiColorLabel() = default;
  Run readRun(const std::string& run) const;
  void addString(const Run& run);
  void addLabel(const std::string& text, const Run& run, const engine::Vec2& nextCursor);
  void addCenterLabel(const std::string& text, const Run& run);
  void addToLayer(engine::Label* label, const Run& run);
  void addClickTextListener(engine::Label* label, int clickId);
  void addListener();
  void lightUp(int clickId);
  void restore(int clickId);
  void clearClickListeners();

  std::string text_;
  ClickCallback callback_;
  engine::Vec2 cursor_;
  engine::LayerColor* mainLayer_ = nullptr;
  engine::LayerColor* textLayer_ = nullptr;
  engine::Color3B defaultColour_;
  std::string defaultFont_;
  float defaultFontSize_ = 0;
  float lineHeight_ = 0;
  float lastTouchY_ = 0;
  bool pressed_ = false;
  std::map<int, ClickSet> clickSets_;
  engine::RefPtr<engine::EventListenerTouchOneByOne> dragListener_;
  std::vector<engine::RefPtr<engine::EventListenerTouchOneByOne>> clickListeners_;
};
