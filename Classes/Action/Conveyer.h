// The level scripts' moving platform: each time its trigger fires, the event's target (an
// obstacle) steps along one axis, back and forth between its origin and `range` from it.
//
// Row: `ConveyerInfo` of the trigger's actionId with the event's "valueMap" laid over it:
// `dir` ±1 moves along y, ±2 along x, the sign the way out; `range` the distance from the
// origin where it turns; `loop` 1 shuttles, anything else stops at the end; `speed` the
// distance per 1/60 s. The obstacle keeps the way it moves now in its own "dir" (0 until the
// first step takes the row's).
//
// A step: at the end it is moving to (past `range` outward, at or past the origin coming back)
// a shuttle turns and a stopper stays; then it moves speed x "speedRatio" (the frame time in
// 60ths of a second; one 1/60 s step when the event carries none) along its way, carrying its
// collision shapes and the player's character standing on one of them unless it jumps. A
// "dir" of any other size moves nothing. Without an obstacle as target nothing moves (logged).
// Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"
#include "engine/base/Geometry.h"

class ObstaclesBase;
class ConveyerInfo;

class Conveyer : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "Conveyer";
  // The ratio of an event that carries no frame time.
  static constexpr float kDefaultSpeedRatio = 1.0f;

  void exec(GameEvent* event) override;

  // The displacement of one step of the platform (its "dir" turned where it must), or none
  // when it stays.
  [[nodiscard]] static engine::Vec2 step(ObstaclesBase& platform, const ConveyerInfo& row,
                                         float speedRatio);

 private:
  static void carry(ObstaclesBase& platform, const engine::Vec2& displacement);
};
