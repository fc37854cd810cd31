// Paying for a draw of the wingman lottery, shared by the lottery page and the result's
// buy-again button, with the kind's table (`WingmanDrawKind`):
//   - a ten-draw spends one coupon of its kind when the player holds one, else the price;
//   - short of gold: the shortage message and the mall's gold page; short of diamonds: the
//     shortage message and, where the caller offers it, the mall's diamond page unless
//     "code_type" is 3 or 6; nothing is taken;
//   - a coupon or price the save refuses takes nothing and buys no draw (logged);
//   - once paid: the diamond cost event, the kind's analytics event, the single draw's counter
//     raised by one, the kind's sound and the wingman-draw task's progress.
// `raiseCounter` and `count` serve the free draws too, which take no price.
//
// Stateless. GL thread only.
#pragma once

#include "GameUI/Layer/Treasure/WingmanDrawKind.h"

class WingmanDrawPurchase {
 public:
  static constexpr int kGoldMallPage = 1;
  static constexpr int kDiamondMallPage = 2;

  // True when the draw is paid (and announced); false when nothing was taken.
  [[nodiscard]] static bool pay(const WingmanDrawKind& kind, bool mallOnDiamondShortage);
  // Raises the single draw's counter by one (nothing for a ten-draw); a refused write is logged.
  static void raiseCounter(const WingmanDrawKind& kind);
  // The kind's sound and the wingman-draw task's progress.
  static void count(const WingmanDrawKind& kind);
  // A counter's value.
  static int counter(const char* key);

 private:
  [[nodiscard]] static bool takeCoupon(int coupon);
  [[nodiscard]] static bool takePrice(const WingmanDrawKind& kind, bool mallOnDiamondShortage);
};
