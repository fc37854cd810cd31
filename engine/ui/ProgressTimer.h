// Shows part of a sprite by a percentage (0 to 100): health bars, loading bars, cool-down
// pies.
// - BAR: the visible part grows from the midpoint along the axes whose change rate is 1 (an
//   axis with rate 0 always shows whole): with midpoint (0, y) and rate (1, 0) it fills from
//   the left edge, with midpoint (1, y) from the right, with 0.5 from the centre out.
// - RADIAL: a pie around the midpoint, clockwise from twelve o'clock (counter-clockwise when
//   reversed).
// The sprite is drawn in the timer's own space with the sprite's frame, colour and opacity
// (the timer's colour and opacity are passed on to it); its content size is the sprite's.
//
// Ownership: retains the sprite (which is not a child). GL thread only.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node, public Drawable {
 public:
  enum class Type { RADIAL, BAR };

  // Null without a sprite (logged).
  static ProgressTimer* create(Sprite* sprite);

  ~ProgressTimer() override;
  bool initWithSprite(Sprite* sprite);

  void setSprite(Sprite* sprite);
  Sprite* getSprite() const { return sprite_.get(); }
  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  // Clamped to 0..100.
  void setPercentage(float percentage);
  float getPercentage() const { return percentage_; }
  void setMidpoint(const Vec2& midpoint);
  const Vec2& getMidpoint() const { return midpoint_; }
  void setBarChangeRate(const Vec2& rate);
  const Vec2& getBarChangeRate() const { return barChangeRate_; }
  void setReverseDirection(bool reverse) { reverse_ = reverse; }
  bool isReverseDirection() const { return reverse_; }

  void setColor(const Color3B& color) override;
  void setOpacity(std::uint8_t opacity) override;

  // The visible part as a polygon in the timer's space (empty when nothing shows).
  std::vector<Vec2> visibleOutline() const;
  void draw(Canvas& canvas, const AffineTransform& nodeToCanvas) const override;

 protected:
  ProgressTimer();

 private:
  std::vector<Vec2> barOutline() const;
  std::vector<Vec2> radialOutline() const;

  RefPtr<Sprite> sprite_;
  Type type_ = Type::RADIAL;
  float percentage_ = 0.0f;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 barChangeRate_{1.0f, 1.0f};
  bool reverse_ = false;
};

}  // namespace engine
