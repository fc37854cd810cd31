/*
 * Shows one market row in a cell and passes a press on its button to the purchase code. The bound
 * widgets come from the layout, then initWithData keeps the row and hands both to MarketOfferView,
 * and onBuy later uses that same row. With a null row the widgets stay as they were and a press
 * does nothing.
 */
#include "GameUI/Layer/Shop/ShopCell.h"

#include "GameUI/Layer/Shop/MarketOfferView.h"
#include "Service/Game/UiService.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

const ShopCell::Members& ShopCell::members() {
  static const Members table = {{"buyControl", &ShopCell::buyControl_},
                                {"itemCCB", &ShopCell::itemCCB_},
                                {"particle_5FX", &ShopCell::particle_5FX_}};
  return table;
}

const ShopCell::Selectors& ShopCell::selectors() {
  static const Selectors table = {{"onBuy", &ShopCell::onBuy}};
  return table;
}

void ShopCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService::getInstance()->setLabelOutLine(buyControl_.get());
  if (particle_5FX_) {
    // Grouped particles move with their emitter's parent, so the effect follows the cell when the
    // list scrolls.
    particle_5FX_->setPositionType(engine::ParticleSystemQuad::PositionType::GROUPED);
    particle_5FX_->resetSystem();
  }
}

void ShopCell::initWithData(PlayerMarket* row) {
  row_ = row;
  if (!row)
    return;
  // The price and currency icon are found by tag on the button, as members() does not bind them; a
  // missing child is passed as null.
  engine::Node* button = buyControl_.get();
  MarketOfferView::show(
      *row, {itemCCB_.get(),
             button ? dynamic_cast<engine::Label*>(button->getChildByTag(kPriceTag)) : nullptr,
             button ? dynamic_cast<engine::Sprite*>(button->getChildByTag(kCurrencyTag)) : nullptr,
             buyControl_.get()});
}

void ShopCell::setScrollView(engine::ScrollView* view) {
  if (itemCCB_)
    itemCCB_->setScrollView(view);
  if (buyControl_) {
    buyControl_->setScrollView(view);
    buyControl_->setSwallowTouches(false);
  }
}

void ShopCell::onBuy(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (row_)
    MarketOfferView::buy(*row_, buyControl_.get(), {kToDiamonds, kToGold});
}
