// A sprite whose pixels pass through a 4 x 4 colour matrix (column-major, the identity when
// made): each tinted texel, as (r, g, b, a) from 0 to 1, is multiplied by the matrix and held
// to 0 to 1. With the identity it draws like a plain sprite. The `create` forms answer null
// when the sprite cannot be made (no frame or texture); a missing file shows the engine's
// placeholder, as a plain sprite does. GL thread only.
#pragma once

#include <array>
#include <string>

#include "engine/ui/Sprite.h"

namespace engine {
class SpriteFrame;
class Texture2D;
}  // namespace engine

class FilterSprite : public engine::Sprite {
 public:
  using Matrix = std::array<float, 16>;
  static constexpr Matrix kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  [[nodiscard]] static FilterSprite* create();
  [[nodiscard]] static FilterSprite* create(const std::string& file);
  // The part `rect` of the file's picture.
  [[nodiscard]] static FilterSprite* create(const std::string& file, const engine::Rect& rect);
  [[nodiscard]] static FilterSprite* createWithTexture(engine::Texture2D* texture);
  // The part `rect` of the texture, turned a quarter when `rotated` (as packed in a sheet).
  [[nodiscard]] static FilterSprite* createWithTexture(engine::Texture2D* texture,
                                                       const engine::Rect& rect, bool rotated);
  [[nodiscard]] static FilterSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
  [[nodiscard]] static FilterSprite* createWithSpriteFrameName(const std::string& name);

  void setFilterMat(const Matrix& matrix) { matrix_ = matrix; }
  const Matrix& getFilterMat() const { return matrix_; }

 protected:
  FilterSprite() = default;
  void adjustPaint(engine::ImagePaint& paint) const override;

 private:
  Matrix matrix_ = kIdentity;
};
