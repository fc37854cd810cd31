/*
 * Fills one pack cell for either the gold or the diamond page and turns its buy press into a
 * notification. Loading the layout adds the digit label first, then initWithData stores the page
 * and shows that page's pictures, price and button. The stored page later decides which of the two
 * button handlers may post, and the cell's tag, set from outside, tells the receiver which pack
 * was pressed.
 */
#include "GameUI/Layer/Shop/MallDiamondCell.h"

#include "engine/events/EventCustom.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr int kGoldPage = 1;
constexpr int kDiamondPage = 2;
const char* const kDigits = "ui/Mall/Mall_Number_1.png";
constexpr int kDigitWidth = 14;
constexpr int kDigitHeight = 20;

void showText(engine::Label* label, const std::string& text) {
  if (label)
    label->setString(text);
}

void showNode(engine::Node* node, bool visible) {
  if (node)
    node->setVisible(visible);
}

// The result of setTexture is dropped on purpose, so a pack whose picture is missing still shows
// its amount and price.
void setPicture(engine::Sprite* sprite, const std::string& picture) {
  if (sprite)
    static_cast<void>(sprite->setTexture(picture));  // a missing picture keeps the old one
}

}  // namespace

const MallDiamondCell::Members& MallDiamondCell::members() {
  static const Members table = {{"lightSprite", &MallDiamondCell::lightSprite_},
                                {"itemSprite", &MallDiamondCell::itemSprite_},
                                {"giveSprite", &MallDiamondCell::giveSprite_},
                                {"priceLabel", &MallDiamondCell::priceLabel_},
                                {"particleFX", &MallDiamondCell::particleFX_},
                                {"textLabel", &MallDiamondCell::textLabel_},
                                {"buyControl", &MallDiamondCell::buyControl_},
                                {"buyControl2", &MallDiamondCell::buyControl2_},
                                {"amountNode", &MallDiamondCell::amountNode_},
                                {"diamondSprite", &MallDiamondCell::diamondSprite_}};
  return table;
}

const MallDiamondCell::Selectors& MallDiamondCell::selectors() {
  static const Selectors table = {{"onBuy", &MallDiamondCell::onBuy},
                                  {"onBuy2", &MallDiamondCell::onBuy2}};
  return table;
}

// Runs once the layout's members are bound. The digit label is not part of the layout, so it is
// created here, and initWithData must come later or the amount has no label to go to.
void MallDiamondCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  if (particleFX_) {
    // Grouped particles move along with their emitter, so the effect stays on the cell when the
    // page places or moves it.
    particleFX_->setPositionType(engine::ParticleSystemQuad::PositionType::GROUPED);
    particleFX_->resetSystem();
  }
  if (!amountNode_)
    return;
  // The strip starts at '0' and each glyph is 14 wide. The colon follows '9' in ASCII, so it takes
  // the eleventh glyph, 140 from the left edge.
  engine::LabelAtlas* digits =
      engine::LabelAtlas::create("", kDigits, kDigitWidth, kDigitHeight, '0');
  digits->setAnchorPoint(engine::Vec2(0, 0.5f));
  amountNode_->addChild(digits, 0, kAmountTag);
}

// Looks the label up by tag instead of keeping a member; null when the layout has no amountNode,
// which initWithData checks for.
engine::LabelAtlas* MallDiamondCell::amountLabel() const {
  return amountNode_ ? dynamic_cast<engine::LabelAtlas*>(amountNode_->getChildByTag(kAmountTag))
                     : nullptr;
}

void MallDiamondCell::initWithData(const std::string& picture, const std::string& priceText,
                                   int amount, int bonus, int page) {
  page_ = page;
  // A pack without a bonus hides both the number and its badge; the text set further down is then
  // "0" but unseen.
  showNode(textLabel_.get(), bonus != 0);
  showNode(giveSprite_.get(), bonus != 0);
  // Any page other than 1 gets the diamond look, yet only page 2 lets that button post.
  const bool gold = page == kGoldPage;
  showNode(priceLabel_.get(), !gold);
  setPicture(lightSprite_.get(), gold ? "ui/Mall/Mall_Light_3.png" : "ui/Mall/Mall_Light_2.png");
  setPicture(diamondSprite_.get(),
             gold ? "ui/HomePage/Icon_Money.png" : "ui/HomePage/Icon_Diamond.png");
  showNode(buyControl_.get(), !gold);
  showNode(buyControl2_.get(), gold);
  setPicture(itemSprite_.get(), picture);
  showText(priceLabel_.get(), priceText);
  // The gold price sits on the button itself, as its child with tag 1. Both price labels get the
  // same text, and the visibility set above decides which one is seen.
  if (buyControl2_)
    showText(dynamic_cast<engine::Label*>(buyControl2_->getChildByTag(kGoldPriceTag)), priceText);
  showText(textLabel_.get(), std::to_string(bonus));
  if (engine::LabelAtlas* digits = amountLabel())
    digits->setString(":" + std::to_string(amount));
}

void MallDiamondCell::onBuy(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  postBuy(kDiamondPage);
}

void MallDiamondCell::onBuy2(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  postBuy(kGoldPage);
}

// Posts only when the button belongs to the cell's page. The page starts at 0, so a cell not yet
// filled posts nothing.
void MallDiamondCell::postBuy(int page) {
  if (page_ != page)
    return;
  // The event carries a pointer to this local, so an observer must read the position during the
  // post and not keep the pointer.
  int position = getTag();
  const engine::RefPtr<engine::EventCustom> event =
      engine::makeRef<engine::EventCustom>(kBuyNotification);
  event->setUserData(&position);
  engine::NotificationCenter::getInstance()->postNotification(kBuyNotification, event.get());
}
