// The tests behind the wingman screens' buy, level-up and quality-up buttons, and what a
// level-up costs. The tests only ask; paying is the caller's.
//
//   buy         a price above 0 (diamonds) that the player can pay
//   level-up    the step is owned below level 5 and the gold covers the level-up price:
//               the configured whole number "wingmanPriceModulus%d" of the quality type,
//               times the level, plus "upPrice"
//   quality-up  the step is owned at level 5, its quality type is below 5, the wingman debris
//               (goods 7) covers "debrisNumber" and the diamonds cover "uplevePrice"
//
// A step that is not owned can be neither levelled nor raised.
//
// Stateless; GL thread only (it reads the save and the player's currencies).
#pragma once

class Wingman;
class WingmanInfo;

class WingmanRules {
 public:
  static constexpr int kMaxLevel = 5;
  static constexpr int kMaxQuality = 5;

  static int levelUpPrice(const WingmanInfo& info, int level);

  [[nodiscard]] static bool canBuy(const WingmanInfo& info);
  // `owned` is the player's row of exactly that step, or null.
  [[nodiscard]] static bool canLevelUp(const WingmanInfo& info, const Wingman* owned);
  [[nodiscard]] static bool canQualityUp(const WingmanInfo& info, const Wingman* owned);
};
