/*
 * Shows one market offer and passes its purchase on, leaving the drawing and buying rules to
 * MarketOfferView. The price label and currency icon are made on loading, so the layout must be
 * loaded before a row is shown. The same cell can be given a new row later, and a press buys
 * whichever row it holds then.
 */
#include "GameUI/Layer/Shop/MallMarketCell.h"

#include "GameUI/Layer/Shop/MarketOfferView.h"

namespace {

constexpr float kPriceFontSize = 24.0f;
const engine::Vec2 kCurrencyAt(-50.0f, 0.0f);
constexpr float kCurrencyScale = 0.7f;

}  // namespace

const MallMarketCell::Members& MallMarketCell::members() {
  static const Members table = {{"priceNode", &MallMarketCell::priceNode_},
                                {"itemCCB", &MallMarketCell::itemCCB_},
                                {"buyControl", &MallMarketCell::buyControl_}};
  return table;
}

const MallMarketCell::Selectors& MallMarketCell::selectors() {
  static const Selectors table = {{"onBuy", &MallMarketCell::onBuy}};
  return table;
}

void MallMarketCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  if (!priceNode_)
    return;
  priceLabel_ = engine::Label::createWithSystemFont("", "", kPriceFontSize);
  priceNode_->addChild(priceLabel_.get());
  currencySprite_ = engine::Sprite::create();
  currencySprite_->setPosition(kCurrencyAt);
  currencySprite_->setScale(kCurrencyScale);
  priceNode_->addChild(currencySprite_.get());
}

void MallMarketCell::initWithData(PlayerMarket* row) {
  // Stored even when null: the old offer stays on screen, but pressing buy then does nothing.
  row_ = row;
  if (row)
    MarketOfferView::show(
        *row, {itemCCB_.get(), priceLabel_.get(), currencySprite_.get(), buyControl_.get()});
}

void MallMarketCell::setScrollView(engine::ScrollView* view) {
  if (itemCCB_)
    itemCCB_->setScrollView(view);
  if (buyControl_) {
    buyControl_->setScrollView(view);
    // An unswallowed touch also reaches the view beneath, so a drag that begins on the button can
    // still scroll.
    buyControl_->setSwallowTouches(false);
  }
}

void MallMarketCell::onBuy(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (row_)
    MarketOfferView::buy(*row_, buyControl_.get(), {kToDiamonds, kToGold});
}
