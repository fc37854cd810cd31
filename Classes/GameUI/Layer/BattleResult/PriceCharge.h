// The price of a result dialog's purchase, taken from the player's gold or diamonds: short of
// the currency, the player service's shortage message and the mall on the currency's page
// (gold page 1; diamonds page 2, but no mall for "code_type" 3 and 6, which have none); a
// charge the save refuses takes nothing (logged). Each answers whether the price was taken.
//
// Stateless. GL thread only.
#pragma once

namespace PriceCharge {

[[nodiscard]] bool payGold(int price);
[[nodiscard]] bool payDiamonds(int price);

}  // namespace PriceCharge
