// The shop's pages: the pack items of the gold and diamond pages, the market view and the
// month cards, and what the layout needs once it is read.
#include <algorithm>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/MonthCardClaim.h"
#include "GameUI/Layer/Shop/MarketGrid.h"
#include "GameUI/Layer/Shop/MarketOfferView.h"
#include "GameUI/Layer/Shop/MonthCardView.h"
#include "GameUI/Layer/Shop/ShopCell.h"
#include "GameUI/Layer/Shop/ShopDialog.h"
#include "GameUI/Layer/Shop/ShopPrices.h"
#include "Model/Config/ShopInfo.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/NullSafeNodes.h"
#include "engine/ui/LabelAtlas.h"

namespace {

const char* const kDigits = "ui/shangcheng/shangcheng_shuzi_1.png";
constexpr int kDigitWidth = 21;
constexpr int kDigitHeight = 29;
// Child tags are looked up under their own parent, so equal numbers do not clash: 2 is the chosen
// mark under a tab, the icon under the bonus node and the price label under the gold button.
constexpr int kDigitTag = 1;
constexpr int kChosenTag = 2;
constexpr int kBonusCount = 1;
constexpr int kBonusIcon = 2;
constexpr int kGoldPriceLabel = 2;
constexpr int kRefreshPriceTag = 2;
constexpr int kCardFaceTag = 1;
constexpr int kCardLabelTag = 2;
// Positions 1 to 4 have a picture of their own; later positions reuse picture 4.
constexpr int kPicturesWithOwnArt = 4;
constexpr float kMarkFontSize = 22.0f;
constexpr int kRedPriceCodeType = 1;

void showNode(engine::Node* node, bool visible) {
  if (node)
    node->setVisible(visible);
}

// Gives null for a null parent, a missing child or a child of another type, so lookups can be
// chained and handed straight to the null-tolerant helpers around it.
template <typename T>
T* childOf(engine::Node* parent, int tag) {
  return parent ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
}

using null_safe::setText;

void setPicture(engine::Sprite* sprite, const std::string& picture) {
  if (sprite)
    static_cast<void>(sprite->setTexture(picture));
}

std::string text(const char* key) {
  return LanguageService::getInstance()->getInternationString(std::string(key));
}

void outline(engine::Node* button) {
  UiService::getInstance()->setLabelOutLine(dynamic_cast<engine::ControlButton*>(button));
}

}  // namespace

// The position doubles as the child's tag, counted from 1. Null means the layout has no item
// there, and the loops over the positions skip it.
engine::Node* ShopDialog::getPack(int position) const {
  return allNode_ ? allNode_->getChildByTag(position) : nullptr;
}

// Has to run before a page is filled, because fillPack looks up the digits label created here.
// Calling it twice would put a second label with the same tag under each amount node.
void ShopDialog::prepareLayout() {
  for (int position = 1; position <= 8; ++position) {
    engine::Node* item = getPack(position);
    if (!item)
      continue;
    if (engine::Node* amount = item->getChildByTag(kPackAmount)) {
      engine::LabelAtlas* digits =
          engine::LabelAtlas::create("", kDigits, kDigitWidth, kDigitHeight, '0');
      amount->addChild(digits, 0, kDigitTag);
    }
    outline(item->getChildByTag(kPackGoldButton));
    outline(item->getChildByTag(kPackDiamondButton));
  }
  for (engine::Node* button : {static_cast<engine::Node*>(buycard_1Control_.get()),
                               static_cast<engine::Node*>(buycard_2Control_.get()),
                               static_cast<engine::Node*>(refreshControl_.get())}) {
    outline(button);
  }
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjustWithWidth(upNode_.get());
  ui->addGoldDiamondLight(moneySprite_.get(), diamondsSprite_.get());
  for (engine::Label* days : {residueLabel1_.get(), residueLabel2_.get()}) {
    if (days)
      days->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
  }
  if (particle_)
    particle_->resetSystem();
}

// The tab of the current page is disabled, so it cannot be pressed again while its page is open,
// and its mark is shown. A null tab matches none of them: the tabs are then enabled and their
// marks hidden.
void ShopDialog::chenkPageButton(engine::ControlButton* tab) {
  for (engine::ControlButton* each :
       {diamondsControl_.get(), moneyControl_.get(), marketControl_.get(), cardControl_.get()}) {
    if (!each)
      continue;
    each->setEnabled(each != tab);
    showNode(each->getChildByTag(kChosenTag), each == tab);
  }
}

// The gold and diamond pages share one node, so both count as packs here. The refresh node goes
// with the market view.
void ShopDialog::showPages(bool packs, bool cards, bool market) {
  showNode(allNode_.get(), packs);
  showNode(cardNode_.get(), cards);
  showNode(contentLayer_.get(), market);
  showNode(refreshNode_.get(), market);
}

// fillPacks reads shopList_ and packCount_ as they stand, so both must already hold the gold packs
// when this is called; the diamond page needs its own packs in the same way.
void ShopDialog::initGoldPage() {
  chenkPageButton(moneyControl_.get());
  showPages(true, false, false);
  setPicture(titleSprite_.get(),
             LanguageService::getInstance()->returnLanguageImage("ui/Text_CH/Title_Mall_Gold.png"));
  fillPacks(true);
}

void ShopDialog::initDiamondPage() {
  chenkPageButton(diamondsControl_.get());
  showPages(true, false, false);
  setPicture(titleSprite_.get(),
             LanguageService::getInstance()->returnLanguageImage("ui/Text_CH/Title_Mall_Gems.png"));
  fillPacks(false);
}

// The test against the list's size keeps the at(position - 1) in fillPack within range. With eight
// rows and packCount_ 8 the gold page shows positions 7 and 8, while the diamond page hides them,
// since payTypeAt gives 0 above 6.
void ShopDialog::fillPacks(bool gold) {
  for (int position = 1; position <= 8; ++position) {
    engine::Node* item = getPack(position);
    if (!item)
      continue;
    // No pack for nothing: a position without its row, or a diamond pack without a pay type,
    // is hidden.
    const bool sold = position <= packCount_ && position <= static_cast<int>(shopList_.size()) &&
                      (gold || ShopPrices::payTypeAt(position) != 0);
    // Set for unsold positions too, as the other page may have left the item visible.
    item->setVisible(sold);
    if (sold)
      fillPack(item, position, gold);
  }
}

// The same item serves both pages, so whatever differs between them is written again on each call.
// The position must have a row in shopList_, which the caller has checked.
void ShopDialog::fillPack(engine::Node* item, int position, bool gold) {
  const auto& pack = *static_cast<const ShopInfo*>(shopList_.at(position - 1));
  // Position 6 gives min(6, 4) = 4, so a diamond pack there shows "shangcheng_zuanshi_4.png".
  const int art = std::min(position, kPicturesWithOwnArt);
  setPicture(childOf<engine::Sprite>(item, kPackPicture),
             (gold ? "ui/shangcheng/shangcheng_jinbi_" : "ui/shangcheng/shangcheng_zuanshi_") +
                 std::to_string(art) + ".png");
  // The colon is the character after '9'. In an atlas that starts at '0' it selects the glyph at
  // index 58 - 48 = 10, the one behind the ten digits, which is drawn in front of the amount.
  if (auto* digits = childOf<engine::LabelAtlas>(item->getChildByTag(kPackAmount), kDigitTag))
    digits->setString(":" + std::to_string(pack.getUsenum()));
  // Without a bonus the node and the text are hidden. The count is still written as "0" into the
  // hidden node, while the bonus text is left as it was.
  const int bonus = pack.getMoreAdd();
  engine::Node* bonusNode = item->getChildByTag(kPackBonus);
  showNode(bonusNode, bonus != 0);
  setText(childOf<engine::Label>(bonusNode, kBonusCount), std::to_string(bonus));
  setPicture(childOf<engine::Sprite>(bonusNode, kBonusIcon),
             DictionaryDao::getInstance()->findInfoPathValue(gold ? "GOLDICON_2" : "DIAMONDICON"));
  auto* bonusText = childOf<engine::Label>(item, kPackBonusText);
  showNode(bonusText, bonus != 0);
  if (bonus != 0)
    setText(bonusText, ShopPrices::bonusText(pack, bonus));
  engine::Node* goldButton = item->getChildByTag(kPackGoldButton);
  showNode(goldButton, gold);
  showNode(item->getChildByTag(kPackDiamondButton), !gold);
  auto* price = childOf<engine::Label>(item, kPackPrice);
  // The gold price sits on the button, so the item's own price label is emptied; otherwise a money
  // price written by the diamond page would stay beside it.
  if (gold) {
    setText(childOf<engine::Label>(goldButton, kGoldPriceLabel), ShopPrices::goldPrice(pack));
    setText(price, "");
    return;
  }
  setText(price, ShopPrices::packPrice(pack));
  // Uses the same test as packPrice, so the font size changes just when the label holds a mark
  // instead of a number.
  if (price && ShopPrices::showsPriceMarks())
    price->setSystemFontSize(kMarkFontSize);
  if (price && PropertiesService::getInstance()->getIntDataForKey("code_type") == kRedPriceCodeType)
    price->setColor(engine::Color3B::RED);
}

// The scroll view is built on the first visit and kept; later visits just switch the tab and the
// visible nodes. Without a content layer marketView_ stays null and updateMarket leaves the view
// out.
void ShopDialog::initMarketPage() {
  chenkPageButton(marketControl_.get());
  showPages(false, false, true);
  if (marketView_ || !contentLayer_)
    return;
  marketView_ = engine::ScrollView::create(contentLayer_->getContentSize());
  marketView_->setDirection(engine::ScrollView::Direction::HORIZONTAL);
  marketView_->setDelegate(this);
  contentLayer_->addChild(marketView_.get());
  MarketGrid::fill<ShopCell>(marketView_.get());
  setText(childOf<engine::Label>(refreshControl_.get(), kRefreshPriceTag),
          std::to_string(DictionaryDao::getInstance()->findInfoIntValue("refresh_market_cost")));
  // Fills in the time label at once. This comes after the grid is filled because the tick may ask
  // for a renewal, which works on the cells.
  marketRefresh(0.0f);
}

// The elapsed time is ignored: slots_ alone decides whether a renewal is due, so a direct call
// works like a timed one.
void ShopDialog::marketRefresh(float /*elapsed*/) {
  const MarketSlots::Tick tick = slots_.advance();
  setText(refreshTimeLabel_.get(), MarketSlots::nextText(tick.nextHour));
  if (tick.renew)
    updateMarket();
}

// The offers are renewed before the cells, so that the cells are not renewed over the old ones.
// Before the market page is first opened there is no view, and just the data changes.
void ShopDialog::updateMarket() {
  GoodsDao::getInstance()->updatePlayerMarket();
  if (marketView_)
    MarketGrid::renew<ShopCell>(marketView_.get());
}

// Filled anew on each visit, unlike the market, so that the faces and the days left follow a
// purchase or a claim.
void ShopDialog::initCardPage() {
  chenkPageButton(cardControl_.get());
  showPages(false, true, false);
  MonthCardView::showRewards(MonthCardView::payTypeOf(1),
                             {itemCCB1_.get(), itemCCB2_.get(), itemCCB3_.get()},
                             {amountLabel1_.get(), amountLabel2_.get(), amountLabel3_.get()});
  MonthCardView::showRewards(MonthCardView::payTypeOf(2),
                             {itemCCB4_.get(), itemCCB5_.get(), itemCCB6_.get()},
                             {amountLabel4_.get(), amountLabel5_.get(), amountLabel6_.get()});
  fillCard(1, {buycard_1Control_.get(), residueLabel1_.get(), priceLabel5_.get()});
  fillCard(2, {buycard_2Control_.get(), residueLabel2_.get(), priceLabel6_.get()});
}

// The face drives the whole card. To buy: the price and the button's face node show. Claimable:
// the label with "award_label" replaces them. Claimed today: the label reads "YILINGQU" and
// setBuyable gets false.
void ShopDialog::fillCard(int card, const CardParts& parts) {
  const int payType = MonthCardView::payTypeOf(card);
  const MonthCardClaim::Face face = MonthCardClaim::faceOf(payType);
  setText(parts.price, MonthCardView::price(payType));
  showNode(parts.price, face == MonthCardClaim::kToBuy);
  setText(parts.days, MonthCardView::daysLeft(payType));
  MarketOfferView::setBuyable(parts.button, face != MonthCardClaim::kClaimedToday);
  // The helpers above are handed the button as it is, but the lines below call it directly.
  if (!parts.button)
    return;
  showNode(parts.button->getChildByTag(kCardFaceTag), face == MonthCardClaim::kToBuy);
  auto* label = childOf<engine::Label>(parts.button, kCardLabelTag);
  showNode(label, face != MonthCardClaim::kToBuy);
  if (face != MonthCardClaim::kToBuy)
    setText(label, text(face == MonthCardClaim::kClaimable ? "award_label" : "YILINGQU"));
}
