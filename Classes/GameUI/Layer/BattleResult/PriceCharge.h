// The price of a result dialog's purchase, taken from the player's gold or diamonds: short of
// the currency, the player service's shortage message and the mall on the currency's page
// (gold page 1; diamonds page 2, but no mall for "code_type" 3 and 6, which have none); a
// charge the save refuses takes nothing (logged). Each answers whether the price was taken.
//
// Stateless. GL thread only.
#pragma once

namespace PriceCharge {

[[nodiscard]] bool payGold(int price);
// Whether the diamonds held cover the price; short of them, the shortage message and the mall
// as `payDiamonds` shows them. Takes nothing.
[[nodiscard]] bool canPayDiamonds(int price);
// Whether a diamond shortage may open the mall ("code_type" neither 3 nor 6).
[[nodiscard]] bool diamondMallOffered();
[[nodiscard]] bool payDiamonds(int price);

}  // namespace PriceCharge
