// The level scripts' engine move of a sprite: toward the point `range` from the sprite's origin
// at `rotation` degrees (counter-clockwise from the right), at `speed` per 1/60 s.
//
// The moved sprite: with the trigger row's `execTarget`, the sprite addressed by that name
// (ScriptTarget), whose own map properties, when it is an obstacle, lay over the row;
// otherwise the event's target, with the event's "valueMap" laid over the row. Nothing moves
// when no sprite answers (logged).
//
// Every action running on the sprite stops; then by `moveType`: 0 moves there once (`loop`
// other than 1) or moves there and then shuttles between the origin and that point for ever,
// each way taking range / (speed x 60) s (`loop` 1); 11 moves there once with an elastic
// ease-out of period 0.3; any other value starts nothing. A speed of 0 or less, or a range of
// 0, starts no move either (logged): it would take no time or for ever.
//
// Row: `SpriteMoveInfo` of the trigger's actionId. Registered at start-up. GL thread only.
#pragma once

#include "Action/SpriteAction.h"

class SpriteBase;
class SpriteMoveInfo;

class SpriteMove : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "SpriteMove";
  static constexpr int kPlainMove = 0;
  static constexpr int kElasticMove = 11;
  static constexpr float kElasticPeriod = 0.3f;

  void exec(GameEvent* event) override;

 private:
  // The row as it applies to the moved sprite.
  static SpriteMoveInfo* rowFor(GameEvent& event, const TriggerInfo& trigger, SpriteBase& moved);
  static void start(SpriteBase& moved, const SpriteMoveInfo& row);
};
