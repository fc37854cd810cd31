/*
 * Shows one month card and acts on its button. initCell draws everything from the card number, and
 * showFace turns the card's state into what the button shows. A press reads the state afresh, then
 * buys or claims. The cell is redrawn by calling initCell again with the stored card, either
 * straight after a claim or when a notification arrives while the cell is in the scene.
 */
#include "GameUI/Layer/Shop/MallCardCell.h"

#include <string>

#include "Dao/MonthCardClaim.h"
#include "GameUI/Layer/Shop/MarketOfferView.h"
#include "GameUI/Layer/Shop/MonthCardView.h"
#include "GameUI/Layer/Shop/ShopPurchases.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"

namespace {

const char* const kReorderUpdate = "reorder_update";

void setPicture(engine::Sprite* sprite, const std::string& picture) {
  if (sprite)
    static_cast<void>(sprite->setTexture(picture));
}

std::string cardPicture(const char* stem, int number) {
  return std::string("ui/Mall/") + stem + std::to_string(number) + ".png";
}

}  // namespace

const MallCardCell::Members& MallCardCell::members() {
  static const Members table = {{"cardNode", &MallCardCell::cardNode_},
                                {"titleSprite1", &MallCardCell::titleSprite1_},
                                {"titleSprite2", &MallCardCell::titleSprite2_},
                                {"cardSprite", &MallCardCell::cardSprite_},
                                {"particle_10FX", &MallCardCell::particle_10FX_},
                                {"itemCCB1", &MallCardCell::itemCCB1_},
                                {"itemCCB2", &MallCardCell::itemCCB2_},
                                {"itemCCB3", &MallCardCell::itemCCB3_},
                                {"amountLabel1", &MallCardCell::amountLabel1_},
                                {"amountLabel2", &MallCardCell::amountLabel2_},
                                {"amountLabel3", &MallCardCell::amountLabel3_},
                                {"residueLabel", &MallCardCell::residueLabel_},
                                {"priceLabel", &MallCardCell::priceLabel_},
                                {"buyControl", &MallCardCell::buyControl_}};
  return table;
}

const MallCardCell::Selectors& MallCardCell::selectors() {
  static const Selectors table = {{"onBuy", &MallCardCell::onBuy}};
  return table;
}

void MallCardCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  if (particle_10FX_) {
    // GROUPED keeps living particles attached to the emitter, so the effect moves along with the
    // cell. The restart follows so that all particles are emitted under this setting.
    particle_10FX_->setPositionType(engine::ParticleSystemQuad::PositionType::GROUPED);
    particle_10FX_->resetSystem();
  }
}

void MallCardCell::initCell(int card) {
  // Stored first because the notification and a successful claim redraw the cell from card_ alone.
  card_ = card;
  const int payType = MonthCardView::payTypeOf(card);
  MonthCardView::showRewards(payType, {itemCCB1_.get(), itemCCB2_.get(), itemCCB3_.get()},
                             {amountLabel1_.get(), amountLabel2_.get(), amountLabel3_.get()});
  // Card 1 uses "Mall_Card_Text1.png", "Mall_Card_3.png" and "Mall_Card_1.png"; card 2 uses
  // "Text2", 4 and 2. The second title therefore shares its stem with the card pictures, offset by
  // two.
  setPicture(titleSprite1_.get(), cardPicture("Mall_Card_Text", card));
  setPicture(titleSprite2_.get(), cardPicture("Mall_Card_", card + 2));
  setPicture(cardSprite_.get(), cardPicture("Mall_Card_", card));
  if (priceLabel_)
    priceLabel_->setString(MonthCardView::price(payType));
  if (residueLabel_)
    residueLabel_->setString(MonthCardView::daysLeft(payType));
  showFace(MonthCardClaim::faceOf(payType));
}

void MallCardCell::showFace(int face) {
  MarketOfferView::setBuyable(buyControl_.get(), face != MonthCardClaim::kClaimedToday);
  if (priceLabel_)
    priceLabel_->setVisible(face == MonthCardClaim::kToBuy);
  if (!buyControl_)
    return;
  // The face is used as an index, so the three face constants must be 0, 1 and 2 in the order buy,
  // claim, claimed. With face 1 only the child tagged 2 is visible.
  const int shown[] = {kBuyFaceTag, kClaimFaceTag, kClaimedFaceTag};
  for (int tag : shown) {
    if (engine::Node* child = buyControl_->getChildByTag(tag))
      child->setVisible(tag == shown[face]);
  }
}

void MallCardCell::onBuy(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // The state is read at the press, not remembered from the last drawing, since the day may have
  // changed while the cell was on show.
  const int payType = MonthCardView::payTypeOf(card_);
  switch (MonthCardClaim::faceOf(payType)) {
    case MonthCardClaim::kToBuy:
      // Nothing is redrawn here; the cell waits for the "reorder_update" notification.
      ShopPurchases::buyMonthCard(payType);
      break;
    case MonthCardClaim::kClaimable:
      if (ShopPurchases::claimMonthCard(payType) == ShopPurchases::Result::kDone) {
        engine::log("mall: month card %d claimed today", card_);
        initCell(card_);
      }
      break;
    case MonthCardClaim::kClaimedToday:
      break;
  }
}

void MallCardCell::onEnter() {
  CCBLayer::onEnter();
  // The callback captures this cell, so onExit must remove the observer before the cell can be
  // destroyed.
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref*) { initCell(card_); }, kReorderUpdate, nullptr);
}

void MallCardCell::onExit() {
  CCBLayer::onExit();
  engine::NotificationCenter::getInstance()->removeObserver(this, kReorderUpdate);
}
