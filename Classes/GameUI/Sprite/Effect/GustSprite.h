// The gust hazard of a stage: rain blown across the battle screen that changes the player's
// character's speed coefficient while it blows. The battle's gust hazard makes it, sets the
// character's coefficient and names it with `GameService::setGust`; each frame (`AI`, while a
// battle runs) it counts from its first frame and, 10 s later, leaves the screen, puts the
// character's coefficient back to 1 and tells the battle the gust is over.
//
// Ownership: autoreleased from `create`; the battle holds it while it blows. GL thread only.
#pragma once

#include <cstdint>

#include "GameUI/Sprite/SpriteBase.h"
#include "Service/Game/BattleActor.h"

class GustSprite : public SpriteBase, public BattleActor {
 public:
  // How long a gust blows, in milliseconds: it ends on the first frame after this.
  static constexpr int64_t kLifeMillis = 9999;

  [[nodiscard]] static GustSprite* create();

  [[nodiscard]] bool init() override;
  // One frame of the gust.
  virtual void AI();
  // The battle's frame runs the same step; the gust does not travel.
  void AI(float /*dt*/) override { AI(); }
  void move(float /*dt*/) override {}

  // When the gust's first frame ran (0 before).
  int64_t getStartTime() const { return startTime_; }

 protected:
  GustSprite() = default;

 private:
  int64_t startTime_ = 0;
};
