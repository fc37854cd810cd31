// A coin that flies from where it dropped to the gold counter of the battle screen and pays out
// when it arrives: 1 to 51 gold (small sums likelier), times the stage's gold coefficient in
// percent and the player's VIP gold bonus, added to the player's gold and to the battle's count.
//
// Ownership: autoreleased from `create`; the maker adds it to the battle screen, and it leaves
// its parent when it has paid. GL thread only.
#pragma once

#include "GameUI/Sprite/SpriteBase.h"

class GoldEffect : public SpriteBase {
 public:
  // Where the coins fly to (the gold counter), in screen points.
  static constexpr float kTargetX = 260.0f;
  static constexpr float kTargetY = 390.0f;
  // The VIP attribute that raises coin payouts, in percent.
  static constexpr int kVipGoldBonus = 5;

  // A coin starting its flight at (x, y), autoreleased.
  [[nodiscard]] static GoldEffect* create(float x, float y);

  using SpriteBase::init;
  [[nodiscard]] virtual bool init(float x, float y);
  // The arrival: the sound, the payout, the HUD refresh, then the coin leaves.
  void actionEnd();

  // The gold of a payout from its base (1 to 51) with the stage's coefficient in percent and
  // the VIP bonus in percent.
  static int payout(int base, int goldCoefficient, int vipBonus);
  // The gold the coin paid (0 before it arrived).
  int getPaid() const { return paid_; }

 protected:
  GoldEffect() = default;

 private:
  int paid_ = 0;
};
