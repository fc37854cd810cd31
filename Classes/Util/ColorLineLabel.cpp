/*
 * Lays out a marked-up text as labels placed left to right. create runs the base layer's init,
 * then the four-argument init, which splits the text into runs, makes one label per run and sets
 * the total size. Calling that init again rebuilds the line; setText alone only stores the text.
 */
#include "Util/ColorLineLabel.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

#include "Util/MultiColorLabel.h"
#include "engine/ui/Label.h"

ColorLineLabel* ColorLineLabel::create(const std::string& text, const std::string& font,
                                       float fontSize, const engine::Color3B& colour) {
  auto* line = new (std::nothrow) ColorLineLabel();
  // The base init needs its qualified name because the four-argument init hides it and does not
  // call it.
  if (line && line->Layer::init() && line->init(text, font, fontSize, colour)) {
    line->autorelease();
    return line;
  }
  delete line;
  return nullptr;
}

bool ColorLineLabel::init(const std::string& text, const std::string& font, float fontSize,
                          const engine::Color3B& colour) {
  removeAllChildren();
  text_ = text;
  engine::Size size(0, fontSize);
  std::vector<std::string> runs;
  MultiColorLabel::splitString(text, "||", runs);
  for (const std::string& run : runs) {
    std::vector<std::string> fields;
    MultiColorLabel::splitString(run, "|", fields);
    // With a default size of 24, a field of "30" gives 24 and "18" gives 18.
    const float runSize = fields.size() > 2
                              ? std::min(static_cast<float>(std::atoi(fields[2].c_str())), fontSize)
                              : fontSize;
    engine::Label* label = engine::Label::createWithSystemFont(
        fields[0], fields.size() > 3 ? fields[3] : font, runSize);
    if (!label)
      continue;
    const float width = label->getContentSize().width;
    // The position is the label's centre: widths of 40 and 60 put the centres at 20 and 70, and
    // the line ends at 100.
    label->setPosition(engine::Vec2(size.width + width / 2, size.height / 2));
    label->setColor(fields.size() > 1 ? MultiColorLabel::stringColorToColor3B(fields[1]) : colour);
    addChild(label);
    size.width += width;
  }
  setContentSize(size);
  return true;
}
