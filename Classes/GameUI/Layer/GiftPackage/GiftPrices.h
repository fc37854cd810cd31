// The price texts of the gift-pack pages, from the text table through `ConfigFormat` (a text
// whose conversion does not match its value is shown as it stands, logged):
//   "need_rmb"       the one-line money price: the bag's price, or its price mark ("%s") with
//                    "code_type" 5; a price of exactly 0 shows 0.1;
//   "rmb_2f"         the full price and the price of the two-label form;
//   "RELIVETEX_NUM"  the one-line diamond price, "diamond_d" the two-label diamond prices.
// The full price of the two-label money form with "code_type" 5 is price / (discount / 10),
// written into a copy of the price mark in place of the price; a discount of 0 or less has no
// full price to compute, so the price stands for it. Stateless; GL thread only.
#pragma once

#include <string>

class GiftBagInfo;

class GiftPrices {
 public:
  // What a price shown on one label stands in for when the bag's price is 0.
  static constexpr float kZeroPriceShown = 0.1f;

  struct TwoLabels {
    std::string full;
    std::string price;
  };

  [[nodiscard]] static std::string moneyLine(const GiftBagInfo& bag);
  // "need_rmb" with 0.1: the line of a bag priced 0.
  [[nodiscard]] static std::string zeroPriceLine();
  [[nodiscard]] static TwoLabels moneyLabels(const GiftBagInfo& bag);
  [[nodiscard]] static std::string diamondLine(const GiftBagInfo& bag);
  [[nodiscard]] static TwoLabels diamondLabels(const GiftBagInfo& bag);
  // The full price of the bag from its price and discount (tenths); the price itself for a
  // discount of 0 or less.
  [[nodiscard]] static float fullPrice(const GiftBagInfo& bag);
};
