// A progress bar: a background picture with a bar fill over it that grows from the left.
//
// Ownership: autoreleased from `create`; the maker adds it where it shows. GL thread only.
#pragma once

#include "GameUI/Sprite/SpriteBase.h"

namespace engine {
class ProgressTimer;
}

class ProgressSprite : public SpriteBase {
 public:
  // Null when the pictures cannot be made.
  [[nodiscard]] static ProgressSprite* create();

  [[nodiscard]] bool init() override;
  // The filled share of the bar, in percent.
  void updatePercentage(int percentage);

  [[nodiscard]] engine::ProgressTimer* getBar() const { return bar_; }

 protected:
  ProgressSprite() = default;

 private:
  engine::ProgressTimer* bar_ = nullptr;  // a child
};
