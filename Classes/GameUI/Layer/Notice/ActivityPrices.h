// The prices the activity pages show, in whole diamonds: the normal price of goods (their
// "medel_need", hundredths of a diamond, times the count) and an item's price (its needed
// amount), each cut to an integer.
//
// Stateless; GL thread only.
#pragma once

class NoticeItemInfo;

namespace activity_prices {

// The goods' normal price for `count` of them, cut to an integer; 0 for goods the catalogue
// has no row for (logged, naming `screen`).
[[nodiscard]] int normalPrice(int goodsId, int count, const char* screen);
// Adds the normal price of the item's goods to a running total, cut to an integer after the
// addition.
[[nodiscard]] int addNormalPrice(int total, const NoticeItemInfo& item, const char* screen);
// The item's needed amount (diamonds or goods), cut to an integer.
[[nodiscard]] int priceOf(const NoticeItemInfo& item);

}  // namespace activity_prices
