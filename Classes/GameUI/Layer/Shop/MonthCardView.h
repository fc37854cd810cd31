// What the mall's card cells and the shop's card page share in showing a month card: its pay
// type, its three daily rewards (diamonds, its item, gold) with their counts, its price and the
// days left. The face (to buy, claimable, claimed today) is read by date
// (`MonthCardClaim::faceOf`), so a card claimed on an earlier day shows claimable however its
// page was opened.
//
// Stateless. GL thread only.
#pragma once

#include <string>

class EveryDayRewardCell;

namespace engine {
class Label;
}

class MonthCardView {
 public:
  static constexpr int kRewards = 3;

  // The pay type of card 1 (16) or card 2 (15); 0 for another number.
  [[nodiscard]] static int payTypeOf(int card);
  // Fills the card's three reward icons and their "x%d" counts (missing parts are skipped).
  static void showRewards(int payType, EveryDayRewardCell* const (&icons)[kRewards],
                          engine::Label* const (&counts)[kRewards]);
  // The card's price text ("need_rmb"); "" without its pay kind.
  static std::string price(int payType);
  // "left_num" with the card's days still to pay; "" for a card to buy.
  static std::string daysLeft(int payType);
  // The card tab's re-arm for a new day: takes the network time from the local clock, and a
  // card claimed on an earlier day is saved claimable again.
  static void rearmForNewDay();
};
