/*
 * Builds the shop from the layout the properties choose, switches its pages, and turns presses
 * into purchases, claims, renewals and videos. showShopDialog reads the layout, fills the
 * requested page and only then places the dialog; later page changes go through initWithType,
 * which sets page_ and, for the two pack pages, shopList_. A pack button finds its row by its
 * position in shopList_, so the list and the shown packs have to change together. onEnter connects
 * the notifications and listeners, and onExit takes them off again.
 */
#include "GameUI/Layer/Shop/ShopDialog.h"

#include <string>
#include <utility>

#include "Dao/MonthCardClaim.h"
#include "GameUI/Layer/Shop/MarketGrid.h"
#include "GameUI/Layer/Shop/MonthCardView.h"
#include "GameUI/Layer/Shop/ShopCell.h"
#include "GameUI/Layer/Shop/ShopOpening.h"
#include "GameUI/Layer/Shop/ShopPurchases.h"
#include "GameUI/Layer/Shop/ShopVideo.h"
#include "Model/Config/ShopInfo.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Util/SceneFactory.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

const char* const kVideoCheck = "checkVideoButton";
const char* const kBalances = "update_diamond_gold";
const char* const kReorder = "reorder_update";
constexpr int kBlackLook = 1;

void playButton() {
  SoundService::getInstance()->playEffect("zy_button", false);
}

engine::EventDispatcher* dispatcher() {
  return engine::Director::getInstance()->getEventDispatcher();
}

[[nodiscard]] bool videoOffered() {
  return PropertiesService::getInstance()->getIntDataForKey("playVedio") != 0;
}

}  // namespace

const ShopDialog::Members& ShopDialog::members() {
  // The keys are the names used in the layout files, so a field can be renamed freely here, but a
  // key has to change together with the layouts.
  static const Members table = {{"diamondsControl", &ShopDialog::diamondsControl_},
                                {"moneyControl", &ShopDialog::moneyControl_},
                                {"marketControl", &ShopDialog::marketControl_},
                                {"cardControl", &ShopDialog::cardControl_},
                                {"allNode", &ShopDialog::allNode_},
                                {"cardNode", &ShopDialog::cardNode_},
                                {"buycard_1Control", &ShopDialog::buycard_1Control_},
                                {"buycard_2Control", &ShopDialog::buycard_2Control_},
                                {"itemCCB1", &ShopDialog::itemCCB1_},
                                {"itemCCB2", &ShopDialog::itemCCB2_},
                                {"itemCCB3", &ShopDialog::itemCCB3_},
                                {"itemCCB4", &ShopDialog::itemCCB4_},
                                {"itemCCB5", &ShopDialog::itemCCB5_},
                                {"itemCCB6", &ShopDialog::itemCCB6_},
                                {"amountLabel1", &ShopDialog::amountLabel1_},
                                {"amountLabel2", &ShopDialog::amountLabel2_},
                                {"amountLabel3", &ShopDialog::amountLabel3_},
                                {"amountLabel4", &ShopDialog::amountLabel4_},
                                {"amountLabel5", &ShopDialog::amountLabel5_},
                                {"amountLabel6", &ShopDialog::amountLabel6_},
                                {"residueLabel1", &ShopDialog::residueLabel1_},
                                {"residueLabel2", &ShopDialog::residueLabel2_},
                                {"priceLabel5", &ShopDialog::priceLabel5_},
                                {"priceLabel6", &ShopDialog::priceLabel6_},
                                {"contentLayer", &ShopDialog::contentLayer_},
                                {"refreshNode", &ShopDialog::refreshNode_},
                                {"refreshControl", &ShopDialog::refreshControl_},
                                {"refreshTimeLabel", &ShopDialog::refreshTimeLabel_},
                                {"playControl", &ShopDialog::playControl_},
                                {"playTimeLabel", &ShopDialog::playTimeLabel_},
                                {"Particle", &ShopDialog::particle_},
                                {"titleSprite", &ShopDialog::titleSprite_},
                                {"upNode", &ShopDialog::upNode_},
                                {"moneyLabel", &ShopDialog::moneyLabel_},
                                {"diamondsLabel", &ShopDialog::diamondsLabel_},
                                {"moneySprite", &ShopDialog::moneySprite_},
                                {"diamondsSprite", &ShopDialog::diamondsSprite_},
                                {"closeNode", &ShopDialog::closeNode_}};
  return table;
}

const ShopDialog::Selectors& ShopDialog::selectors() {
  static const Selectors table = {
      {"onDiamonds", &ShopDialog::onDiamonds}, {"onMoney", &ShopDialog::onMoney},
      {"onMarket", &ShopDialog::onMarket},     {"onCard", &ShopDialog::onCard},
      {"onBuyGold", &ShopDialog::onBuyGold},   {"onBuyDiamond", &ShopDialog::onBuyDiamond},
      {"onBuycard", &ShopDialog::onBuycard},   {"onRefresh", &ShopDialog::onRefresh},
      {"onPlay", &ShopDialog::onPlay},         {"onClose", &ShopDialog::onClose}};
  return table;
}

int ShopDialog::packCountFor(int showNum) {
  if (showNum == 4 || showNum == 6 || showNum == 8)
    return showNum;
  LOG_WARNING("\"show_num\" %d names no shop layout; the six-pack layout is shown", showNum);
  return kDefaultPacks;
}

std::string ShopDialog::layoutFile(int packCount, bool black) {
  // Packs of 4, 6 and 8 give the numbers 1, 2 and 3: for 8, 8 / 2 - 1 = 3, hence "Mall_3Dialog".
  return "Mall_" + std::to_string(packCount / 2 - 1) + "Dialog" + (black ? "_black" : "");
}

ShopDialog* ShopDialog::createInstance() {
  const int packs = packCountFor(PropertiesService::getInstance()->getIntDataForKey("show_num"));
  return createLayout(packs, UiService::getInstance()->getGiftPackageType() == kBlackLook);
}

ShopDialog* ShopDialog::createLayout(int packCount, bool black) {
  // The loader is registered under the plain name in both looks: for 4 packs in black, the file is
  // "Mall_1Dialog_black" and the class is still "Mall_1Dialog".
  const std::string rootClass = layoutFile(packCount, false);
  const std::string file = layoutFile(packCount, black);
  auto* dialog = dynamic_cast<ShopDialog*>(SceneFactory::getLayer(
      file.c_str(), {{EveryDayRewardCell::kClassName, CCBLayerLoader<EveryDayRewardCell>::loader()},
                     {rootClass.c_str(), CCBLayerLoader<ShopDialog>::loader()}}));
  if (!dialog) {
    LOG_NOTE("the shop could not be read from %s", file.c_str());
    return nullptr;
  }
  // The count is stored only once the layout has been read, so code that runs during the read,
  // such as prepareLayout, still sees kDefaultPacks.
  dialog->packCount_ = packCount;
  dialog->setName(kOverlayName);
  return dialog;
}

ShopDialog* ShopDialog::showShopDialog(int page, engine::Node* parent,
                                       std::function<void()> onClose, bool offerGift) {
  if (page == SHOP_MARKET)
    UiService::getInstance()->setTimeNetSuccess();
  ShopDialog* dialog = createInstance();
  if (!dialog)
    return nullptr;
  // The clock has to be set before initWithType, because slots_.start() takes the time itself only
  // when the clock is unset.
  if (page == SHOP_MARKET)
    dialog->setCurTime(UiService::getInstance()->getNetMillis());
  // The page is filled before the dialog is placed, so page_ is already right when onEnter writes
  // it to the log.
  dialog->initWithType(page);
  ShopOpening::place(dialog, page, parent, std::move(onClose));
  if (offerGift)
    ShopOpening::offerGift(dialog, page);
  // The market page answers null even though its dialog is open, so a caller cannot take null
  // alone as a sign of failure.
  return page == SHOP_MARKET ? nullptr : dialog;
}

void ShopDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  prepareLayout();
}

void ShopDialog::initWithType(int page) {
  page_ = page;
  switch (page) {
    case SHOP_GOLD:
      // The list is replaced before the page is filled, and the buy handlers index this same list
      // afterwards. Setting it later would pair the shown packs with the rows of the previous
      // page.
      setShopConfigList(ShopPurchases::packsOf(SHOP_GOLD));
      initGoldPage();
      break;
    case SHOP_DIAMOND:
      setShopConfigList(ShopPurchases::packsOf(SHOP_DIAMOND));
      initDiamondPage();
      break;
    case SHOP_MARKET:
      slots_.start();
      initMarketPage();
      // The tab can be pressed many times, and the check keeps it to one timer, so the market
      // clock does not advance more than one second per second. The other branches of this switch
      // do not stop the timer.
      if (!isScheduled("marketRefresh"))
        schedule([this](float elapsed) { marketRefresh(elapsed); }, 1.0f, "marketRefresh");
      break;
    case SHOP_MONTH_CARD:
      initCardPage();
      break;
    default:
      break;
  }
}

// The rows are re-armed first, so that the page is filled from rows already brought up to today.
void ShopDialog::checkMonthCardStatus() {
  MonthCardView::rearmForNewDay();
  initWithType(SHOP_MONTH_CARD);
}

void ShopDialog::updateGoldAndDiamond(engine::Ref* /*object*/) {
  PlayerService* player = PlayerService::getInstance();
  if (moneyLabel_)
    moneyLabel_->setString(std::to_string(player->getMoney()));
  if (diamondsLabel_)
    diamondsLabel_->setString(std::to_string(player->getDiamond()));
}

void ShopDialog::reorderUpdate(engine::Ref* /*object*/) {
  if (page_ == SHOP_MONTH_CARD)
    initCardPage();
}

void ShopDialog::turnTo(int page) {
  // Only the turn to the diamond page can be refused, in which case the player stays on the
  // current page; a gold shortfall turns the page without this test.
  if (page == SHOP_DIAMOND && !ShopPurchases::shortfallOpensDiamonds())
    return;
  initWithType(page);
}

// The position is the tag of the item that holds the button, not of the button itself, so a press
// in the third pack gives 3. A sender that is no node or has no parent gives 0, which the callers
// refuse.
int ShopDialog::positionOf(engine::Ref* button) {
  auto* node = dynamic_cast<engine::Node*>(button);
  return node && node->getParent() ? node->getParent()->getTag() : 0;
}

void ShopDialog::onDiamonds(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  playButton();
  initWithType(SHOP_DIAMOND);
}

void ShopDialog::onMoney(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  playButton();
  initWithType(SHOP_GOLD);
}

void ShopDialog::onMarket(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  playButton();
  initWithType(SHOP_MARKET);
}

void ShopDialog::onCard(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  playButton();
  // The tab goes through the re-arm, while a dialog opened directly on the card page by
  // showShopDialog is filled without it.
  checkMonthCardStatus();
}

void ShopDialog::onBuyGold(engine::Ref* sender, engine::Control::EventType /*event*/) {
  const int position = positionOf(sender);
  // Positions count from 1 and the list from 0: with 6 rows, position 6 reads index 5 and position
  // 7 is refused.
  if (position < 1 || position > static_cast<int>(shopList_.size()))
    return;
  // Of the possible results only a lack of diamonds leads to another page; after the others the
  // gold page stays open.
  if (ShopPurchases::buyGoldPack(*static_cast<ShopInfo*>(shopList_.at(position - 1))) ==
          ShopPurchases::Result::kNoDiamonds &&
      ShopPurchases::shortfallOpensDiamonds()) {
    // This replaces shopList_, so the row of the pressed pack must not be used after it.
    initWithType(SHOP_DIAMOND);
  }
}

void ShopDialog::onBuyDiamond(engine::Ref* sender, engine::Control::EventType /*event*/) {
  const int position = positionOf(sender);
  if (position < 1 || position > static_cast<int>(shopList_.size()))
    return;
  ShopPurchases::buyDiamondPack(*static_cast<ShopInfo*>(shopList_.at(position - 1)), position);
}

void ShopDialog::onBuycard(engine::Ref* sender, engine::Control::EventType /*event*/) {
  auto* button = dynamic_cast<engine::Node*>(sender);
  // The tags 101 and 102 become cards 1 and 2, as in 102 - 101 + 1 = 2. Another tag gives a number
  // for which payTypeOf answers 0, and the press ends there.
  const int card = button ? button->getTag() - kFirstCardTag + 1 : 0;
  const int payType = MonthCardView::payTypeOf(card);
  if (payType == 0)
    return;
  // The face is read again at the press instead of being taken from what the page shows, since the
  // day may have changed while the page was open.
  switch (MonthCardClaim::faceOf(payType)) {
    case MonthCardClaim::kToBuy:
      // The page is not filled again here; reorderUpdate does that when its notification comes. A
      // claim reports its result at once, so the next case can refill the page directly.
      ShopPurchases::buyMonthCard(payType);
      break;
    case MonthCardClaim::kClaimable:
      if (ShopPurchases::claimMonthCard(payType) == ShopPurchases::Result::kDone)
        initCardPage();
      break;
    case MonthCardClaim::kClaimedToday:
      break;
  }
}

void ShopDialog::onRefresh(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  playButton();
  if (!beginClick())
    return;
  if (ShopPurchases::payForRefresh() && marketView_)
    MarketGrid::renew<ShopCell>(marketView_.get());
  // This is reached whether or not the refresh was paid for, so a refused payment also ends the
  // click in the normal way.
  setClickEnable(kClickDelay);
}

void ShopDialog::onPlay(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // When a video does start, the guard stays closed until onVideoAnswered opens it, and the paid
  // refresh is held back meanwhile.
  if (!beginClick())
    return;
  // A refused video gets no answer: the guard opens at once, so the paid refresh that shares
  // it stays usable.
  if (!ShopVideo::play())
    setClickGuarded(false);
}

// Ends the click that onPlay began. The button is brought up to date before the guard opens, so a
// new press meets the new state.
void ShopDialog::onVideoAnswered() {
  checkVideoButton(0.0f);
  setClickGuarded(false);
}

void ShopDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  playButton();
  engine::log("screen: ShopDialog closes");
  removeSelf();
}

void ShopDialog::scrollViewDidScroll(engine::ScrollView* /*view*/) {
  // The goods details belong to a cell that moves with the list, so they are hidden as soon as it
  // scrolls.
  UiService::getInstance()->showGoodsDetails(false, nullptr, "", "", "", 0, 0);
}

void ShopDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  observe();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(GameService::getInstance()->getGameing() ? "tlBattle"
                                                                                    : "tlInto");
  // Changes announced while the dialog was outside the scene did not reach it, so the balances and
  // the video button are read afresh on each entry.
  updateGoldAndDiamond(nullptr);
  checkVideoButton(0.0f);
  // A node can enter the scene more than once; the flag keeps the opening line to the first time.
  if (!opened_) {
    opened_ = true;
    // The trace line the host's tours follow screens by.
    engine::log("screen: ShopDialog opened (page %d, %d packs)", page_, packCount_);
  }
}

void ShopDialog::onExit() {
  DialogLayer::onExit();
  forget();
}

void ShopDialog::observe() {
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  center->addObserver(
      this, [this](engine::Ref* object) { updateGoldAndDiamond(object); }, kBalances, nullptr);
  center->addObserver(
      this, [this](engine::Ref* object) { reorderUpdate(object); }, kReorder, nullptr);
  center->addObserver(
      this, [this](engine::Ref*) { onVideoAnswered(); }, ShopVideo::kPlayedNotification, nullptr);
  // These listeners are removed by pointer, unlike the observers above, which are removed by
  // target and name, so the pointers are kept for forget(). The callbacks capture this and must
  // not outlive the dialog.
  toDiamonds_ = dispatcher()->addCustomEventListener(
      ShopCell::kToDiamonds, [this](engine::EventCustom*) { turnTo(SHOP_DIAMOND); });
  toGold_ = dispatcher()->addCustomEventListener(
      ShopCell::kToGold, [this](engine::EventCustom*) { turnTo(SHOP_GOLD); });
}

void ShopDialog::forget() {
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  for (const char* name : {kBalances, kReorder, ShopVideo::kPlayedNotification})
    center->removeObserver(this, name);
  // The loop takes the addresses of the fields so that it can clear them too. A second call then
  // finds null and removes nothing.
  for (engine::EventListenerCustom** listener : {&toDiamonds_, &toGold_}) {
    if (*listener)
      dispatcher()->removeEventListener(*listener);
    *listener = nullptr;
  }
}

void ShopDialog::checkVideoButton(float /*elapsed*/) {
  const bool offered = videoOffered();
  // When no video is offered, a used-up state with 0 seconds stands in, so the same steps below
  // hide the button, clear the time and stop the particles and the timer.
  const ShopVideo::State state =
      offered ? ShopVideo::state() : ShopVideo::State{ShopVideo::Kind::kUsedUp, 0};
  const bool cooling = state.kind == ShopVideo::Kind::kCooling;
  if (playControl_) {
    // A cooling video keeps its button visible but disabled, with the remaining time beside it;
    // only a used-up one hides it.
    playControl_->setVisible(state.kind != ShopVideo::Kind::kUsedUp);
    playControl_->setEnabled(!cooling);
    UiService::getInstance()->setNodeToGray(playControl_.get(), !cooling);
  }
  if (playTimeLabel_)
    playTimeLabel_->setString(cooling ? TimeUtil::timeFormatToMS(state.secondsLeft) : "");
  if (particle_) {
    // The timer below runs only while cooling, so it does not restart the particles every second;
    // they start on the call that finds the video ready.
    if (state.kind == ShopVideo::Kind::kReady)
      particle_->resetSystem();
    else
      particle_->stopSystem();
  }
  // The method is its own timer callback. While cooling it runs each second to renew the time; the
  // first call that finds another state enables the button and unschedules the timer. The
  // isScheduled checks allow calls from onEnter and onVideoAnswered without adding a second timer.
  if (cooling && !isScheduled(kVideoCheck))
    schedule([this](float elapsed) { checkVideoButton(elapsed); }, 1.0f, kVideoCheck);
  else if (!cooling && isScheduled(kVideoCheck))
    unschedule(kVideoCheck);
}
