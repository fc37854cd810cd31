// A gain text ("+50 gold", "Armour up") that rises along the right side of the battle screen.
// A new text starts under the last one standing in the battle's list of gain texts; each frame
// (`AI`) every listed text rises by 1 + 0.3 x the number listed, so a crowd climbs faster, and a
// text that reaches y 400 leaves the battle.
//
// Texts are reused: one that leaves goes back to a process-wide cache of idle sprites by text,
// ending its life (its handle goes stale), and `create` takes one from there, in a new life,
// before making a new one. The maker lists the sprite in `GameService::getGainFonts` and adds it
// to the battle screen.
//
// Ownership: autoreleased from `create`; the cache holds its idle sprites for the whole process.
// GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/SpriteBase.h"

namespace engine {
class Label;
}

class GainFontSprite : public SpriteBase {
 public:
  static constexpr float kTopStart = 350.0f;
  static constexpr float kLineStep = 30.0f;
  static constexpr float kRightEdge = 780.0f;
  static constexpr float kLeaveHeight = 400.0f;
  static constexpr int kZOrder = 200000003;

  // A text, from the cache when one is idle; null when its label cannot be made.
  [[nodiscard]] static GainFontSprite* create(const std::string& text);
  // How many idle sprites of that text the cache holds.
  static std::size_t idleCount(const std::string& text);

  using SpriteBase::init;
  [[nodiscard]] virtual bool init(const std::string& text);
  // Starts under the last listed text (at most at 350), right-aligned at 780.
  virtual void reset();
  // One frame of rising, while a battle runs. A text that leaves takes itself out of the
  // battle's list, so the caller walks a copy of the list.
  virtual void AI(float dt);

  const std::string& getText() const { return text_; }
  [[nodiscard]] engine::Label* getLabel() const { return label_; }

 protected:
  GainFontSprite() = default;

 private:
  // Back to the cache, out of the battle's list and off the screen.
  void leave();

  std::string text_;
  engine::Label* label_ = nullptr;  // a child
};
