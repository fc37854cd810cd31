/*
 * Draws a market row into whatever parts a cell hands over, and buys it through ShopPurchases. The
 * purchase result decides what follows: the button is disabled, or an event named by the caller
 * asks its dialog to change page. Nothing is kept between calls; the bought state is read from the
 * row each time it is shown.
 */
#include "GameUI/Layer/Shop/MarketOfferView.h"

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "GameUI/Layer/Shop/ShopPurchases.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Config/RandMarketInfo.h"
#include "Model/Data/PlayerMarket.h"
#include "Service/Game/UiService.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr int kDiamondPrice = 1;
constexpr int kHighlightedLevel = 4;

void dispatch(const char* name) {
  engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name);
}

}  // namespace

void MarketOfferView::show(const PlayerMarket& row, const Parts& parts) {
  const RandMarketInfo* offer = row.getRandMarketInfo();
  const GoodsInfo* goods = GoodsDao::getInstance()->findById(offer->getItemId());
  // Goods that cannot be found leave the icon as it was, while price, currency and button are
  // still updated.
  if (parts.icon && goods) {
    parts.icon->initCell(goods->getGoodPath(), goods->getGoodsName(), goods->getDesc(),
                         goods->getLevel(), offer->getCount(), offer->getItemId());
    if (goods->getLevel() >= kHighlightedLevel) {
      parts.icon->initAnimation();
      parts.icon->playAnima();
    } else {
      // Cells are reused when the market renews, so an animation left from an earlier offer of
      // level 4 or more has to be stopped.
      parts.icon->stopAnimathion();
    }
  }
  if (parts.price)
    parts.price->setString(std::to_string(offer->getPrice()));
  if (parts.currency)
    static_cast<void>(parts.currency->setTexture(currencyPicture(offer->getPriceType())));
  // Set both ways, so a reused cell whose last offer was bought can be pressed again for a new
  // one.
  setBuyable(parts.buy, row.getIsBuy() == 0);
}

void MarketOfferView::buy(PlayerMarket& row, engine::ControlButton* button, const Events& events) {
  switch (ShopPurchases::buyMarketOffer(row)) {
    case ShopPurchases::Result::kDone:
      setBuyable(button, false);
      break;
    case ShopPurchases::Result::kNoDiamonds:
      dispatch(events.toDiamonds);
      break;
    case ShopPurchases::Result::kNoGold:
      dispatch(events.toGold);
      break;
    // A refusal leaves the button enabled and turns no page, so the player can press again.
    case ShopPurchases::Result::kRefused:
      break;
  }
}

// Maps the price type to a dictionary key and returns the path stored there; every type but 1
// counts as gold.
std::string MarketOfferView::currencyPicture(int priceType) {
  return DictionaryDao::getInstance()->findInfoPathValue(priceType == kDiamondPrice ? "DIAMONDICON"
                                                                                    : "GOLDICON_2");
}

void MarketOfferView::setBuyable(engine::ControlButton* button, bool buyable) {
  if (!button)
    return;
  button->setEnabled(buyable);
  UiService::getInstance()->setNodeToGray(button, buyable);
}
