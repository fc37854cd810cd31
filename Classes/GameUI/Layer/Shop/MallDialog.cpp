/*
 * Runs the mall as one dialog that turns between pages of packs, market goods and month cards.
 * showMallDialog reuses a mall already open in its holder or creates one, and each page turn ends
 * in initWithType, which sets the tabs and fills one of three containers made at load. Packs and
 * cards are rebuilt on each turn, while the market grid is built once and then renewed by a
 * one-second clock or a paid refresh. Presses on pack cells arrive as notifications while the
 * dialog is in the scene and are matched to the current page's list by position.
 */
#include "GameUI/Layer/Shop/MallDialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Shop/MallCardCell.h"
#include "GameUI/Layer/Shop/MallMarketCell.h"
#include "GameUI/Layer/Shop/MarketGrid.h"
#include "GameUI/Layer/Shop/MonthCardView.h"
#include "GameUI/Layer/Shop/ShopOpening.h"
#include "GameUI/Layer/Shop/ShopPrices.h"
#include "GameUI/Layer/Shop/ShopPurchases.h"
#include "Model/Config/ShopInfo.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

namespace {

const char* const kMarketClock = "marketRefresh";
constexpr int kRefreshPriceTag = 2;
constexpr int kTimeLabelTag = 1;
constexpr int kPicturesWithOwnArt = 4;

void playButton() {
  SoundService::getInstance()->playEffect("zy_button", false);
}

engine::EventDispatcher* dispatcher() {
  return engine::Director::getInstance()->getEventDispatcher();
}

std::string packPicture(int page, int position) {
  const char* stem = page == MALL_GOLD ? "ui/Mall/Mall_Gold_" : "ui/Mall/Mall_Diamond_";
  // Positions past the fourth reuse the fourth picture: gold position 2 gives "Mall_Gold_2.png",
  // position 6 gives "Mall_Gold_4.png".
  return stem + std::to_string(std::min(position, kPicturesWithOwnArt)) + ".png";
}

engine::Node* makeContainer(engine::Node* content) {
  engine::Node* container = engine::Node::create();
  container->setContentSize(content->getContentSize());
  content->addChild(container);
  return container;
}

void setLabel(engine::Node* parent, int tag, const std::string& text) {
  // A null parent, a missing tag and a child that is not a label all end here without effect.
  if (auto* label = parent ? dynamic_cast<engine::Label*>(parent->getChildByTag(tag)) : nullptr)
    label->setString(text);
}

}  // namespace

const MallDialog::Members& MallDialog::members() {
  static const Members table = {{"topNode", &MallDialog::topNode_},
                                {"topCCB", &MallDialog::topCCB_},
                                {"diamondControl", &MallDialog::diamondControl_},
                                {"goldControl", &MallDialog::goldControl_},
                                {"marketControl", &MallDialog::marketControl_},
                                {"cardControl", &MallDialog::cardControl_},
                                {"refreshControl", &MallDialog::refreshControl_},
                                {"timeNode", &MallDialog::timeNode_},
                                {"contentNode", &MallDialog::contentNode_}};
  return table;
}

const MallDialog::Selectors& MallDialog::selectors() {
  static const Selectors table = {
      {"onDiamond", &MallDialog::onDiamond}, {"onGold", &MallDialog::onGold},
      {"onMarket", &MallDialog::onMarket},   {"onCard", &MallDialog::onCard},
      {"onRefresh", &MallDialog::onRefresh}, {"onClose", &MallDialog::onClose}};
  return table;
}

// Searches only the direct children of the holder, which is the overlay scene when no parent is
// given. A mall nested deeper is not found.
MallDialog* MallDialog::openMall(engine::Node* parent) {
  engine::Node* holder = parent;
  if (!holder)
    holder = SceneManager::overlayScene();
  if (!holder)
    return nullptr;
  for (engine::Node* child : holder->getChildren()) {
    if (auto* mall = dynamic_cast<MallDialog*>(child))
      return mall;
  }
  return nullptr;
}

MallDialog* MallDialog::showMallDialog(int page, engine::Node* parent,
                                       std::function<void()> onClose, bool offerGift) {
  if (page == MALL_MARKET)
    UiService::getInstance()->setTimeNetSuccess();
  // The mall's own top bar opens the mall too: a mall already open turns to the page.
  if (MallDialog* open = openMall(parent)) {
    // Only the page of the open mall changes; this call's onClose and offerGift are not applied to
    // it.
    open->initWithType(page);
    // The market page gives null even when it is shown, here and at the end, so callers must not
    // take null as a failure for that page.
    return page == MALL_MARKET ? nullptr : open;
  }
  MallDialog* dialog = createInstance();
  if (!dialog)
    return nullptr;  // logged by createInstance
  // Set before the dialog is placed, because the trace line in onEnter reads it, as it does the
  // page set by initWithType below.
  dialog->offerGift_ = offerGift;
  if (page == MALL_MARKET)
    dialog->setCurTime(UiService::getInstance()->getNetMillis());
  dialog->initWithType(page);
  ShopOpening::place(dialog, page, parent, std::move(onClose));
  if (offerGift)
    ShopOpening::offerGift(dialog, page);
  return page == MALL_MARKET ? nullptr : dialog;
}

void MallDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName(kOverlayName);
  UiService::getInstance()->nodeScaleAdjust(topNode_.get(), true);
  if (topCCB_)
    topCCB_->setBackCallback(
        [this] { onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE); });
  keepOneMall();
  if (!contentNode_) {
    LOG_WARNING("the mall's file has no \"contentNode\"; it shows no page");
    return;
  }
  // The containers must exist before the first initWithType, since showContainer uses all three
  // without a null check. Without "contentNode" they stay null, and initWithType stops before
  // reaching them.
  packs_ = makeContainer(contentNode_.get());
  market_ = makeContainer(contentNode_.get());
  cards_ = makeContainer(contentNode_.get());
  initWithType(MALL_DIAMOND);
}

void MallDialog::keepOneMall() {
  if (!topCCB_)
    return;
  // The title bar's gold, diamond and mall buttons would open a second mall over this one; here
  // the tabs turn the pages, so only its back button stays.
  const engine::Node* back = topCCB_->getNodeFromMap("backControl");
  for (engine::Node* child : topCCB_->getChildren()) {
    if (auto* button = dynamic_cast<engine::ControlButton*>(child); button && button != back) {
      button->setVisible(false);
      button->setEnabled(false);
    }
  }
}

void MallDialog::initWithType(int page) {
  // Stored first because showTabs and fillPacks read page_ instead of taking a parameter. An
  // unknown page is stored too, but leaves the tabs and the content as they were.
  page_ = page;
  showTabs();
  if (!contentNode_)
    return;
  switch (page) {
    case MALL_GOLD:
    case MALL_DIAMOND:
      fillPacks();
      break;
    case MALL_MARKET:
      // The slots are started before the fill, because the first fillMarket already advances them
      // through marketRefresh.
      slots_.start();
      fillMarket();
      // The check keeps a second visit from scheduling the clock again. Turning to another page
      // does not stop it, so free renewals go on while the market is hidden.
      if (!isScheduled(kMarketClock))
        schedule([this](float elapsed) { marketRefresh(elapsed); }, 1.0f, kMarketClock);
      break;
    case MALL_MONTH_CARD:
      fillCards();
      break;
    default:
      break;
  }
}

void MallDialog::showTabs() {
  const std::pair<engine::ControlButton*, int> tabs[] = {{goldControl_.get(), MALL_GOLD},
                                                         {diamondControl_.get(), MALL_DIAMOND},
                                                         {marketControl_.get(), MALL_MARKET},
                                                         {cardControl_.get(), MALL_MONTH_CARD}};
  // The range test relies on MALL_GOLD being the lowest page value and MALL_MONTH_CARD the
  // highest, with no other value between them.
  const bool known = page_ >= MALL_GOLD && page_ <= MALL_MONTH_CARD;
  for (const auto& [tab, page] : tabs) {
    // The current page's tab is disabled and the others are enabled, so a tab cannot be pressed to
    // reopen its own page.
    if (tab && known)
      tab->setEnabled(page != page_);
  }
  if (!known)
    return;
  if (refreshControl_)
    refreshControl_->setVisible(page_ == MALL_MARKET);
  if (timeNode_)
    timeNode_->setVisible(page_ == MALL_MARKET);
}

void MallDialog::showContainer(engine::Node* shown) {
  for (engine::Node* container : {packs_.get(), market_.get(), cards_.get()})
    container->setVisible(container == shown);
}

void MallDialog::fillPacks() {
  showContainer(packs_.get());
  packs_->removeAllChildren();
  // The list must be set before the cells are made, since it decides which positions are sold.
  // buyGold and buyDiamond later look up the same list, so the cells and the list have to change
  // together.
  setShopConfigList(ShopPurchases::packsOf(page_));
  const engine::Size content = contentNode_->getContentSize();
  for (int position = 1; position <= kPackCells; ++position) {
    MallDiamondCell* cell = MallDiamondCell::createInstance();
    if (!cell)
      return;  // logged by createInstance
    cell->setTag(position);
    const engine::Size size = cell->getContentSize();
    // Positions 1 to 3 form the top row and all later ones the second: position 5 is column 1
    // below. More than six cells would overlap, as position 7 lands on position 4. Heights count
    // from the bottom: content 600, cell 250 and gap 10 give 350 and 90.
    const int column = (position - 1) % 3;
    const float y = position <= 3 ? content.height - size.height
                                  : content.height - 2 * size.height - kPackRowGap;
    cell->setPosition(
        engine::Vec2(static_cast<int>(column * (size.width + kPackGap)), static_cast<int>(y)));
    packs_->addChild(cell);
    // A position the list has no pack for is not sold: its cell stays hidden.
    const auto* pack = position <= static_cast<int>(shopList_.size())
                           ? static_cast<ShopInfo*>(shopList_.at(position - 1))
                           : nullptr;
    // A hidden cell keeps its tag, so getPackCell still finds it.
    cell->setVisible(pack != nullptr);
    if (!pack)
      continue;
    const std::string price =
        page_ == MALL_GOLD ? ShopPrices::goldPrice(*pack) : ShopPrices::packPrice(*pack);
    cell->initWithData(packPicture(page_, position), price, pack->getUsenum(), pack->getMoreAdd(),
                       page_);
  }
}

MallDiamondCell* MallDialog::getPackCell(int position) const {
  return packs_ ? dynamic_cast<MallDiamondCell*>(packs_->getChildByTag(position)) : nullptr;
}

void MallDialog::fillMarket() {
  showContainer(market_.get());
  // The grid survives page turns, so coming back shows it as it was left, apart from any renewal
  // made in between.
  if (marketView_)
    return;
  marketView_ = engine::ScrollView::create(contentNode_->getContentSize());
  marketView_->setDirection(engine::ScrollView::Direction::HORIZONTAL);
  marketView_->setTag(kMarketViewTag);
  marketView_->setDelegate(this);
  market_->addChild(marketView_.get());
  MarketGrid::fill<MallMarketCell>(marketView_.get());
  setLabel(refreshControl_.get(), kRefreshPriceTag,
           std::to_string(DictionaryDao::getInstance()->findInfoIntValue("refresh_market_cost")));
  // Run at once so that the time text does not wait a second for the clock. It comes after the
  // grid is built, so a renewal due now reaches the new cells as well.
  marketRefresh(0.0f);
}

void MallDialog::fillCards() {
  showContainer(cards_.get());
  cards_->removeAllChildren();
  for (int card = 1; card <= 2; ++card) {
    MallCardCell* cell = MallCardCell::createInstance();
    if (!cell)
      return;  // logged by createInstance
    cell->initCell(card);
    cell->setTag(card);
    // Card 1 stands at kCardLeft and card 2 one width and one gap further: width 300, gap 20 and
    // left 10 give 10 and 330.
    cell->setPosition(
        engine::Vec2((card - 1) * (cell->getContentSize().width + kCardGap) + kCardLeft, 0));
    cards_->addChild(cell);
  }
}

void MallDialog::marketRefresh(float /*elapsed*/) {
  // Each tick advances the slots and rewrites the next-renewal text, but goods change only when
  // the tick reports a renewal.
  const MarketSlots::Tick tick = slots_.advance();
  const std::string next = MarketSlots::nextText(tick.nextHour);
  setLabel(timeNode_.get(), kTimeLabelTag, next);
  if (!tick.renew)
    return;
  updateMarket();
  engine::log("mall: the market is renewed for free; the next free renewal is at %s", next.c_str());
}

void MallDialog::updateMarket() {
  // The player's market is updated before the grid is renewed. With no grid built yet, only the
  // data changes.
  GoodsDao::getInstance()->updatePlayerMarket();
  if (marketView_)
    MarketGrid::renew<MallMarketCell>(marketView_.get());
}

void MallDialog::buyGold(int position) {
  // Positions count from 1 and the list from 0. This also turns away a press on an empty list.
  if (position < 1 || position > static_cast<int>(shopList_.size()))
    return;
  const auto* pack = static_cast<ShopInfo*>(shopList_.at(position - 1));
  // The purchase runs first, and the page turns only if it failed for lack of diamonds and such a
  // shortfall may open the diamond page. The turn replaces the list, so pack must not be used
  // after it.
  if (ShopPurchases::buyGoldPack(*pack) == ShopPurchases::Result::kNoDiamonds &&
      ShopPurchases::shortfallOpensDiamonds()) {
    initWithType(MALL_DIAMOND);
  }
}

void MallDialog::buyDiamond(int position) {
  if (position < 1 || position > static_cast<int>(shopList_.size()))
    return;
  // The mall's pack button sounds; the shop's does not.
  SoundService::getInstance()->playEffect("wq_buyweapon", false);
  ShopPurchases::buyDiamondPack(*static_cast<ShopInfo*>(shopList_.at(position - 1)), position);
}

void MallDialog::checkMonthCardStatus() {
  // Done before the page is filled, because initCell reads each card's face as it is drawn.
  MonthCardView::rearmForNewDay();
  initWithType(MALL_MONTH_CARD);
}

void MallDialog::onPackPressed(engine::Ref* object) {
  const auto* event = dynamic_cast<engine::EventCustom*>(object);
  // The cast from the user data is unchecked: whoever posts this notification must pass a pointer
  // to an int position that stays valid during the call.
  const auto* position = event ? static_cast<const int*>(event->getUserData()) : nullptr;
  if (!position)
    return;
  // The same position means a different pack on each page, so page_ chooses the purchase. On the
  // market and card pages the press is ignored.
  if (page_ == MALL_DIAMOND)
    buyDiamond(*position);
  else if (page_ == MALL_GOLD)
    buyGold(*position);
}

void MallDialog::turnTo(int page) {
  // Only requests coming from market cells pass this test; the diamond tab calls initWithType
  // directly and is not held back by it.
  if (page == MALL_DIAMOND && !ShopPurchases::shortfallOpensDiamonds())
    return;
  initWithType(page);
}

void MallDialog::onDiamond(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  playButton();
  initWithType(MALL_DIAMOND);
}

void MallDialog::onGold(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  playButton();
  initWithType(MALL_GOLD);
}

void MallDialog::onMarket(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  playButton();
  initWithType(MALL_MARKET);
}

void MallDialog::onCard(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  playButton();
  checkMonthCardStatus();
}

void MallDialog::onRefresh(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  playButton();
  // A press that beginClick refuses ends before any payment, so quick repeated taps do not pay
  // twice. The accepted press re-enables clicks after kClickDelay, whether or not the payment
  // succeeded.
  if (!beginClick())
    return;
  if (ShopPurchases::payForRefresh() && marketView_)
    MarketGrid::renew<MallMarketCell>(marketView_.get());
  setClickEnable(kClickDelay);
}

void MallDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  playButton();
  engine::log("screen: MallDialog closes");
  removeSelf();
}

void MallDialog::scrollViewDidScroll(engine::ScrollView* /*view*/) {
  // Hides the goods details once the market scrolls, as the cell they belong to has moved away.
  UiService::getInstance()->showGoodsDetails(false, nullptr, "", "", "", 0, 0);
}

void MallDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  // The listeners are kept because the dispatcher removes them by pointer. Their callbacks capture
  // this dialog, so each one added here needs its removal in onExit.
  toDiamonds_ = dispatcher()->addCustomEventListener(
      MallMarketCell::kToDiamonds, [this](engine::EventCustom*) { turnTo(MALL_DIAMOND); });
  toGold_ = dispatcher()->addCustomEventListener(
      MallMarketCell::kToGold, [this](engine::EventCustom*) { turnTo(MALL_GOLD); });
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref* object) { onPackPressed(object); },
      MallDiamondCell::kBuyNotification, nullptr);
  // The dialog can enter the scene more than once; the flag keeps the opening from being logged
  // again.
  if (!opened_) {
    opened_ = true;
    // The trace line the host's tours follow screens by.
    engine::log("screen: MallDialog opened (page %d%s)", page_,
                offerGift_ ? ", with a gift offer" : "");
  }
}

void MallDialog::onExit() {
  DialogLayer::onExit();
  // Clearing each pointer after removal keeps a later exit from removing a listener that is
  // already gone.
  for (engine::EventListenerCustom** listener : {&toDiamonds_, &toGold_}) {
    if (*listener)
      dispatcher()->removeEventListener(*listener);
    *listener = nullptr;
  }
  engine::NotificationCenter::getInstance()->removeObserver(this,
                                                            MallDiamondCell::kBuyNotification);
}
