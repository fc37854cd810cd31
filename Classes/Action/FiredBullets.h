// The level scripts' volley: a fan of bullets fired by the event's shooter ("triggerRole"),
// the volley row being the event's "FiredBulletsInfo" when it carries one (an enemy's or a
// breaking bullet's volley), else the row of the trigger's actionId with the event's
// "valueMap" laid over it (a gun's muzzle).
//
// The fan: n = bulletCount bullets, step = bulletAngle degrees apart around the row's
// attackAngle, each turned by a random whole number of degrees up to randomOffsetAngle either
// way. Bullet i leaves at half - step x i (+ jitter), half = step x (n - 1) / 2. From a shooter
// facing right (horizontal scale above 0) its direction is that plus attackAngle and it starts
// at the middle of the shooter's width plus pointOffsetX; facing left the fan is mirrored
// (180 - attackAngle added, pointOffsetX taken off). The start is pointOffsetY above the
// shooter's y; with pointType not 0 the offsets are the start itself and the fan is not
// mirrored. Bullet i waits attackDelay + i x bulletDelay milliseconds, counted from the far end
// of the fan for a shooter facing right, so both facings sweep the same way across the screen.
// An aimed volley (attackAngle and bulletAngle both -1) points every bullet at the middle of
// the player's character instead. Speed, range, scale (bulletScale percent) and damage ratio
// come from the row; the row's sound plays once per volley.
//
// Chains: a row whose triggerFiredBulletsId is above 0 fires that row next, at once, from the
// same shooter, with this row's attackAngle, pointOffsetX and pointOffsetY added to its own
// (on a copy; the stored row never changes). A chain that comes back to a row it already fired
// stops there (a set of the row ids fired in this chain, logged), so a looped chain fires each
// of its rows once instead of forever; the preloading of `loadTex` follows chains with the
// same cut.
//
// The bullets wait in the action's own list (PendingVolleyBullets), ticked every frame by the
// engine's scheduler from `init` for as long as the action lives; the tick does not heed the
// battle's pause, so volleys fired into a pause still fly. The battle's teardown empties the
// list (`battleEnded`). An event without a shooter that can fire (a battle sprite with an
// owner face), or without a trigger row, fires nothing (logged).
//
// Registered by name at start-up (RegisterSevice). GL thread only.
#pragma once

#include <string>
#include <vector>

#include "Action/PendingVolleyBullets.h"
#include "Action/SpriteAction.h"
#include "Model/Config/FiredBulletsInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

class OwnerSpriteBase;
namespace engine {
class Node;
}

class FiredBullets : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "FiredBullets";
  // How far every scripted bullet may fly before the row's own range is set.
  static constexpr float kLaunchRange = 1200.0f;

  ~FiredBullets() override;

  // Starts the frame tick.
  [[nodiscard]] bool init(const std::string& name) override;
  void exec(GameEvent* event) override;
  void loadTex(int id) override;
  void loadTex(int id, const engine::ValueMap& valueMap) override;
  void battleEnded() override { pending_.clear(); }

  // The frame tick: advances the waiting bullets and launches those that are due.
  void move(float seconds) { pending_.tick(seconds); }
  PendingVolleyBullets& getPending() { return pending_; }

 private:
  // Queues one volley of the row (its chain not included) from the shooter.
  void fireVolley(OwnerSpriteBase& shooter, const FiredBulletsInfo& volley);
  // The volley row of the event; null (logged) without one.
  [[nodiscard]] FiredBulletsInfo* volleyOf(GameEvent* event) const;
  // The row `nextId` as the next link after `link`: a copy with the offsets and angle added.
  [[nodiscard]] static engine::RefPtr<FiredBulletsInfo> chained(const FiredBulletsInfo& link,
                                                                int nextId);
  // True (logged) when the chain already fired the row; otherwise notes it.
  [[nodiscard]] bool chainReturnsTo(int rowId);
  // Preloads the row's bullet and its chain's, each row read through `rowOf`.
  template <typename RowOf>
  void preloadChain(int id, RowOf rowOf);
  [[nodiscard]] static float aimAt(const engine::Vec2& start, const engine::Node& target);

  PendingVolleyBullets pending_;
  bool ticking_ = false;
  // The row ids fired by the chain in hand; kept to reuse its storage.
  std::vector<int> chainRows_;
};
