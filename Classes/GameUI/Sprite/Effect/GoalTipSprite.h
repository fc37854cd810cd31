// The arrow at the edge of the battle screen that points to a goal out of sight (a fighter or
// object the level script names). Each frame (`AI`, run by its own update on the engine's
// scheduler while it is on the screen) it follows its target: hidden while the
// target stands on the screen or goal tips are switched off, otherwise placed where the line
// from the player's character to the target leaves the 800 x 480 screen, kept wholly on it.
//
// Its target is kept by the handle of the target's life: once that life ends (the target went
// back to its pool or was destroyed) the tip is hidden and points at nothing, also after a pool
// handed the same sprite to a new spawn.
//
// Ownership: autoreleased from `create`, which puts it on the battle screen layer; it lives until
// its level script removes it. It holds no reference on its target. GL thread only.
#pragma once

#include "GameUI/Sprite/SpriteBase.h"
#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"

// The picture number of a goal tip (it fills the format stored under "GoalTipSpriteImg").
using GoalTipType = int;

class GoalTipSprite : public SpriteBase {
 public:
  static constexpr float kScreenWidth = 800.0f;
  static constexpr float kScreenHeight = 480.0f;
  static constexpr int kZOrder = 1002;

  // A tip of that picture pointing to the target, put on the battle screen; null without a
  // target or a picture.
  [[nodiscard]] static GoalTipSprite* create(GoalTipType type, SpriteBase* target);

  using SpriteBase::init;
  [[nodiscard]] virtual bool init(GoalTipType type, SpriteBase* target);
  // Follows the target for this frame.
  virtual void AI();
  // The engine's frame: `AI`.
  void update(float dt) override;

  const engine::Vec2& getPoint() const { return point_; }
  void setPoint(const engine::Vec2& point) { point_ = point; }
  GoalTipType getTipType() const { return tipType_; }
  // The target while its life lasts, else null.
  [[nodiscard]] SpriteBase* getTarget() const;

 protected:
  GoalTipSprite() = default;

 private:
  // Where the line from `from` (screen points) along `direction` leaves the screen.
  engine::Vec2 edgePosition(const engine::Vec2& from, const engine::Vec2& direction) const;

  engine::Vec2 point_;
  GoalTipType tipType_ = 0;
  engine::Handle<SpriteBase> target_;
};
