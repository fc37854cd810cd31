// The prices and texts the mall and the shop show for their packs and cards, and the pay type
// each diamond pack is sold under.
//
// Every format comes from the text table ("rmb", "need_rmb", "left_num", a pack's bonus text)
// and goes through `ConfigFormat`, so a text whose conversions do not match its value is shown
// as it stands (logged) instead of reading stray memory. With "code_type" 5 a money price shows
// the row's price-mark text ("%s"); otherwise its price as a floating value.
//
// Stateless. GL thread only.
#pragma once

#include <string>

class PayInfo;
class ShopInfo;

class ShopPrices {
 public:
  // The pay types of the diamond packs by their position 1 to 6 on the page.
  static constexpr int kPackPayTypes[] = {5, 6, 7, 8, 20, 21};
  static constexpr int kPackCount = 6;

  // The pay type of the diamond pack at the position; 0 for a position without one (the
  // seventh and eighth packs of an eight-pack layout): such a pack is not sold.
  [[nodiscard]] static int payTypeAt(int position);

  // A diamond pack's price: "rmb" with its price, or its price mark for "code_type" 5.
  static std::string packPrice(const ShopInfo& pack);
  // A month card's price: "need_rmb" with the pay kind's price, or its price mark.
  static std::string cardPrice(const PayInfo& pay);
  // A gold pack's price in diamonds: "%g".
  static std::string goldPrice(const ShopInfo& pack);
  // The days left on a month card: "left_num" with the count.
  static std::string daysLeft(int days);
  // A pack's bonus text: its description key's text with the bonus.
  static std::string bonusText(const ShopInfo& pack, int bonus);

  // Whether money prices show the price-mark text ("code_type" 5).
  [[nodiscard]] static bool showsPriceMarks();

 private:
  static std::string text(const char* key);
};
