// What the mall's and the shop's market cells share: showing one offer (its goods in the
// reward icon, its price and currency icon, its bought state) and buying it. A shortfall
// dispatches the cell's custom event ("mall_dialog_to_diamond" / "..._gold" for the mall,
// "shop_dialog_to_..." for the shop), which turns the cell's dialog to that page.
//
// Stateless. GL thread only.
#pragma once

#include <string>

class EveryDayRewardCell;
class PlayerMarket;

namespace engine {
class ControlButton;
class Label;
class Sprite;
}  // namespace engine

class MarketOfferView {
 public:
  struct Parts {
    EveryDayRewardCell* icon = nullptr;
    engine::Label* price = nullptr;
    engine::Sprite* currency = nullptr;
    engine::ControlButton* buy = nullptr;
  };
  struct Events {
    const char* toDiamonds;
    const char* toGold;
  };

  // Fills the parts from the row (missing parts are skipped).
  static void show(const PlayerMarket& row, const Parts& parts);
  // Buys the row's offer; on success its button turns grey and disabled.
  static void buy(PlayerMarket& row, engine::ControlButton* button, const Events& events);
  // The picture of the price's currency: diamonds for price type 1, gold otherwise.
  static std::string currencyPicture(int priceType);
  // Enabled and in colour, or disabled and grey.
  static void setBuyable(engine::ControlButton* button, bool buyable);
};
