// Whether the player's gold or diamonds cover a price, read from the save dictionary's record of
// the balances ("money" and "medal", which every change of the player's currencies writes), with
// the shortage message of the player service ("NEEDMONEY", "NEEDMEDAL") through the message
// presenter. Prices are paid through `GoodsDao::addGoods` with goods 1 or 2 and a negative count.
//
// Stateless; GL thread only.
#pragma once

class PriceCheck {
 public:
  // True when the price is 0 or less or the diamonds held are at least the price; otherwise
  // false, with the message when `warn` is set.
  [[nodiscard]] static bool diamondsCover(int price, bool warn);
  // The same for gold.
  [[nodiscard]] static bool goldCovers(int price, bool warn);
};
