/*
 * Carries one draw from dealing to the end of its reveal, and starts another when the player buys
 * again. Showing a kind sets the buttons, deals rows into `result_`, fills the card nodes, credits
 * the goods and starts the first timeline. From there the animation manager drives: timeline keys
 * reveal cards through a shared counter, and each finished timeline comes back to choose the next
 * one or end the reveal. Goods are credited before any timeline runs, so the animation only
 * presents what is already granted. Ending the reveal clears the rows and the debris total, so
 * whatever needs them must run earlier.
 */
#include "GameUI/Layer/Treasure/WingmanGetShowLayer.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Treasure/GetEffect.h"
#include "GameUI/Layer/Treasure/WingmanDrawPurchase.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Config/LuckDrawInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Service/DataBase/DataBaseCache.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "Util/UtilMath.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/Sprite.h"

namespace {

const char* const kLuckDrawClass = "LuckDrawInfo";
const char* const kGoldIconKey = "GOLDICON_2";
const char* const kQualityKey = "skin_quality";
const char* const kDebrisText = "GETDroneDEBRIS";
constexpr std::size_t kDebrisTextSize = 256;
// Both bounds are inclusive: ids 300 and 400 are still looked up as wingmen.
constexpr int kFirstWingmanGoods = 300;
constexpr int kLastWingmanGoods = 400;
constexpr int kTenCardsPerNode = 5;

bool isHighQuality(int level) {
  return level == 4 || level == 5;
}

}  // namespace

const WingmanGetShowLayer::Members& WingmanGetShowLayer::members() {
  static const Members table = {{"middleNode", &WingmanGetShowLayer::middleNode_},
                                {"middleNode1", &WingmanGetShowLayer::middleNode1_},
                                {"middleNode2", &WingmanGetShowLayer::middleNode2_},
                                {"middleNode3", &WingmanGetShowLayer::middleNode3_},
                                {"middleNode4", &WingmanGetShowLayer::middleNode4_},
                                {"middleNode5", &WingmanGetShowLayer::middleNode5_},
                                {"tenNode1", &WingmanGetShowLayer::tenNode1_},
                                {"tenNode2", &WingmanGetShowLayer::tenNode2_},
                                {"oneNode", &WingmanGetShowLayer::oneNode_},
                                {"buyControl", &WingmanGetShowLayer::buyControl_},
                                {"primaryControl", &WingmanGetShowLayer::primaryControl_},
                                {"seniorControl", &WingmanGetShowLayer::seniorControl_},
                                {"determineControl", &WingmanGetShowLayer::determineControl_},
                                {"drawLabelCH", &WingmanGetShowLayer::drawLabelCH_}};
  return table;
}

const WingmanGetShowLayer::Selectors& WingmanGetShowLayer::selectors() {
  static const Selectors table = {{"onBuy", &WingmanGetShowLayer::onBuy},
                                  {"onDetermine", &WingmanGetShowLayer::onDetermine}};
  return table;
}

const WingmanGetShowLayer::Callbacks& WingmanGetShowLayer::callbacks() {
  // All eleven keys share one handler that is not told which key fired, so the order in which keys
  // fire, counted in `revealCounter_`, decides which card is revealed.
  static const Callbacks table = [] {
    Callbacks keys;
    for (const char* name :
         {"cbFlash_1", "cbFlash_2", "cbFlash_3", "cbFlash_4", "cbFlash_5", "cbFlash_6", "cbFlash_7",
          "cbFlash_8", "cbFlash_9", "cbFlash_10", "cbFlash_11"})
      keys.push_back({name, &WingmanGetShowLayer::showLight});
    return keys;
  }();
  return table;
}

void WingmanGetShowLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
  UiService* ui = UiService::getInstance();
  for (engine::Node* node : {middleNode1_.get(), middleNode2_.get(), middleNode3_.get(),
                             middleNode4_.get(), middleNode5_.get()})
    ui->nodeScaleAdjust(node, true);
  ui->nodeScaleAdjust(middleNode_.get(), false);
  for (engine::ControlButton* button :
       {buyControl_.get(), primaryControl_.get(), seniorControl_.get(), determineControl_.get()}) {
    if (button)
      ui->setLabelOutLine(button);
  }
  // The ten cards and the single one get their flash here once; later draws reuse it.
  std::vector<engine::Node*> cards;
  for (int i = 0; i < WingmanDrawRows::kTenCards; ++i) cards.push_back(cardNode(i));
  cards.push_back(cardNode(-1));
  for (engine::Node* card : cards) {
    if (!card)
      continue;
    GetEffect* flash = GetEffect::createInstance();
    if (!flash)
      continue;  // logged by createInstance
    flash->setVisible(false);
    const engine::Size size = card->getContentSize();
    // A child is placed in its parent's own coordinates, so half the content size is the card's
    // centre.
    flash->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    // `fillCard` and `revealCard` find the flash again by this name.
    flash->setName(GetEffect::kNodeName);
    card->addChild(flash);
  }
  // Neither button acts until the first reveal has ended.
  setClickGuarded(true);
}

// Tags run on across the two holders: index 4 is tag 5 under `tenNode1_`, index 5 is tag 6 under
// `tenNode2_`. A missing holder or child gives null, which callers must test.
engine::Node* WingmanGetShowLayer::cardNode(int index) const {
  if (index < 0)
    return oneNode_ ? oneNode_->getChildByTag(1) : nullptr;
  engine::Node* holder = index < kTenCardsPerNode ? tenNode1_.get() : tenNode2_.get();
  return holder ? holder->getChildByTag(index + 1) : nullptr;
}

// The button is prepared first, so its coupon check counts what the player holds before this
// draw's goods are credited.
void WingmanGetShowLayer::showWithType(int kind) {
  prepareBuyButton(kind);
  initWithData(kind);
}

void WingmanGetShowLayer::prepareBuyButton(int kind) {
  const WingmanDrawKind* row = WingmanDrawKind::of(kind);
  if (!row || !buyControl_)
    return;
  GoodsDao* goods = GoodsDao::getInstance();
  // A coupon id of 0 means that the kind takes no coupon, so the player's goods are not asked.
  const bool coupon = row->coupon != 0 && goods->getGamePlayerPropsNumById(row->coupon) > 0;
  engine::ControlButton* couponButton = kind == EM_WINGMAN_GET_GOLD_TEN      ? primaryControl_.get()
                                        : kind == EM_WINGMAN_GET_DIAMOND_TEN ? seniorControl_.get()
                                                                             : nullptr;
  // Shows at most one coupon button, in place of the normal one. For a gold ten-draw with a coupon
  // in hand, `primaryControl_` shows while `seniorControl_` and `buyControl_` are hidden; without
  // a coupon only `buyControl_` shows.
  for (engine::ControlButton* other : {primaryControl_.get(), seniorControl_.get()}) {
    if (other)
      other->setVisible(other == couponButton && coupon);
  }
  buyControl_->setVisible(!coupon);
  // The cast gives null both for a missing child and for one of another type, so a layout without
  // a price label is left as it is.
  if (auto* price = dynamic_cast<engine::Label*>(buyControl_->getChildByTag(kPriceTag)))
    price->setString(std::to_string(row->price));
  if (row->diamonds)
    return;  // the screen file's icon is the diamond
  if (auto* icon = dynamic_cast<engine::Sprite*>(buyControl_->getChildByTag(kCurrencyTag)))
    static_cast<void>(
        icon->setTexture(DictionaryDao::getInstance()->findInfoPathValue(kGoldIconKey)));
}

LuckDrawInfo* WingmanGetShowLayer::RandGoldViewData(ModelArray& candidates) {
  if (guide_) {
    // Cleared before the row is looked for, so the tutorial gets one try: in a ten-draw only the
    // first gold pick can be the tutorial's row, and if none is found the normal weights apply.
    // Diamond picks leave the flag alone.
    guide_ = false;
    if (LuckDrawInfo* tutorial = WingmanDrawRows::takeTutorialRow(candidates))
      return tutorial;
  }
  return WingmanDrawRows::pick(candidates, false);
}

LuckDrawInfo* WingmanGetShowLayer::RandDiamondViewData(ModelArray& candidates) {
  return WingmanDrawRows::pick(candidates, true);
}

void WingmanGetShowLayer::initWithData(int kind) {
  const WingmanDrawKind* row = WingmanDrawKind::of(kind);
  if (!row) {
    // An unknown kind deals nothing, but the reveal must still end, because that is what lifts the
    // click guard and lets the player close the layer.
    endReveal(true);
    return;
  }
  kind_ = row->kind;
  // Picks take rows out of the candidates, so the cached table is dropped and asked for again
  // before each draw.
  DataBaseCache::getInstance()->delCache(kLuckDrawClass);
  ModelArray candidates = DataBaseService::getInstance()->findAll(kLuckDrawClass);
  // Used by a ten-draw only; `drawOne` takes the kind's counter key instead.
  const int guaranteedCard = UtilMath::getRandNumber(WingmanDrawRows::kTenCards, 0);
  // Captures `this` because a gold pick reads and clears `guide_`.
  const WingmanDrawRows::Picker weighted = [this, row](ModelArray& left) {
    return row->diamonds ? RandDiamondViewData(left) : RandGoldViewData(left);
  };
  // Must be set before the timelines start, since their keys read it: a ten-draw counts up from 1,
  // a single draw uses 11.
  revealCounter_ = row->isTen() ? 1 : kSingleCard;
  result_ = row->isTen()
                ? WingmanDrawRows::drawTen(candidates, row->diamonds, guaranteedCard, weighted)
                : WingmanDrawRows::drawOne(candidates, row->diamonds, row->counterKey, weighted);
  // The position in `result_` is the card index in a ten-draw; a single draw's row goes to the
  // card at -1.
  for (std::size_t i = 0; i < result_.size(); ++i) {
    engine::Node* card = cardNode(row->isTen() ? static_cast<int>(i) : -1);
    if (card && result_[i])
      fillCard(card, *result_[i], row->isTen());
  }
  // Must come before `playAnimation`, which can end the reveal within the call when a timeline is
  // missing. That empties `result_` and reports the debris, so goods added afterwards would find
  // no rows.
  addGoods();
  playAnimation("");
}

void WingmanGetShowLayer::fillCard(engine::Node* card, const LuckDrawInfo& row, bool ten) {
  // On a repeated draw the flash is still visible from the last reveal.
  if (engine::Node* flash = card->getChildByName(GetEffect::kNodeName))
    flash->setVisible(false);
  GoodsInfo* goods = GoodsDao::getInstance()->findById(row.getGoodsId());
  // A goods row counts only with a positive id; otherwise the cell shows nothing and the name is
  // blank.
  const bool known = goods && goods->getId() > 0;
  if (auto* cell = dynamic_cast<EveryDayRewardCell*>(card->getChildByTag(kCellTag))) {
    if (!known) {
      cell->showNothing();
    } else {
      cell->initCell(goods->getGoodPath(), goods->getGoodsName(), goods->getDesc(),
                     goods->getLevel(), row.getNumber(), row.getGoodsId());
      // The cell animation is set up for levels 4 and 5 but started here only in a ten-draw. Other
      // levels stop it, as the cell may still run it from an earlier draw.
      if (isHighQuality(goods->getLevel())) {
        cell->initAnimation();
        if (ten)
          cell->playAnima();
      } else {
        cell->stopAnimathion();
      }
    }
  }
  if (auto* name = dynamic_cast<engine::Label*>(card->getChildByTag(kNameTag))) {
    name->setString(
        known ? LanguageService::getInstance()->getInternationString(goods->getGoodsName()) : "");
    if (ten)
      name->enableOutline(engine::Color4B::BLACK, 1);
  }
  auto* frame = dynamic_cast<engine::Sprite*>(card->getChildByTag(kQualityTag));
  if (!frame)
    return;
  const int goodsId = row.getGoodsId();
  WingmanInfo* wingman = goodsId >= kFirstWingmanGoods && goodsId <= kLastWingmanGoods
                             ? WingmanDao::getInstance()->findWingmanData(goodsId)
                             : nullptr;
  // Goods outside the wingman range, such as id 299, skip the lookup and hide the frame, as does a
  // wingman that is not found.
  frame->setVisible(wingman != nullptr);
  if (wingman)
    static_cast<void>(frame->setTexture(
        DictionaryDao::getInstance()->findInfoPathValue(kQualityKey, wingman->getQualityType())));
}

void WingmanGetShowLayer::addGoods() {
  // Cleared here and not at the end of the reveal, so `getGranted` still answers after the cards
  // are shown.
  granted_.clear();
  for (const auto& row : result_) {
    if (!row)
      continue;
    const std::map<int, int> credited =
        GoodsDao::getInstance()->addGoods(row->getGoodsId(), row->getNumber(), false);
    if (credited.empty())
      continue;
    // What was credited can differ from the row dealt, as an owned wingman turns into debris, so
    // the totals use the returned id and count. Two rows that credit 5 and 10 of one id add up to
    // 15.
    const auto& [id, count] = *credited.begin();
    granted_[id] += count;
    if (id == GoodsDao::kWingmanDebris)
      debrisTotal_ += count;
  }
  WorldMessageManager::getInstance()->checkItemAndShowMSG(EM_MESSAGE_TYPE_WINGMAN_DRAW, granted_);
}

// Works as a small state machine keyed by the timeline that just ended. A gold single draw goes ""
// to "tlLeft" to "tlOne" to the end; a diamond ten-draw goes "" to "tlRight" to "tlThen" to the
// end. Any name other than these four counts as the start.
void WingmanGetShowLayer::playAnimation(const std::string& ended) {
  const bool single = kind_ == EM_WINGMAN_GET_GOLD_ONE || kind_ == EM_WINGMAN_GET_DIAMOND_ONE;
  const bool gold = kind_ == EM_WINGMAN_GET_GOLD_ONE || kind_ == EM_WINGMAN_GET_GOLD_TEN;
  const char* next = nullptr;
  if (ended == "tlOne" || ended == "tlThen") {
    endReveal(false);
    return;
  }
  if (ended == "tlLeft" || ended == "tlRight")
    next = single ? "tlOne" : "tlThen";
  else
    next = gold ? "tlLeft" : "tlRight";
  engine::CCBAnimationManager* manager = getCCBAnimationManager();
  if (!manager || !manager->hasSequence(next)) {
    LOG_WARNING("wingman draw: the timeline %s cannot run; the cards show at once", next);
    endReveal(true);
    return;
  }
  // Set before the run, because a completion is ignored while this is false.
  revealing_ = true;
  manager->runAnimationsForSequenceNamed(next);
}

void WingmanGetShowLayer::completedAnimationSequenceNamed(const char* name) {
  // Without this test, a timeline ending outside a reveal would be taken for the start and play
  // the opening again. A null name becomes empty, since a `std::string` must not be built from
  // null.
  if (revealing_)
    playAnimation(name ? name : "");
}

void WingmanGetShowLayer::showLight(engine::Node* /*sender*/) {
  engine::Node* card = nullptr;
  if (revealCounter_ >= 1 && revealCounter_ <= WingmanDrawRows::kTenCards)
    card = cardNode(revealCounter_++ - 1);
  else if (revealCounter_ == kSingleCard)
    card = cardNode(-1);
  if (card)
    revealCard(card);
}

void WingmanGetShowLayer::revealCard(engine::Node* card) {
  if (auto* flash = dynamic_cast<GetEffect*>(card->getChildByName(GetEffect::kNodeName))) {
    flash->playAnimation();
    flash->setVisible(true);
  }
  engine::Node* highlight = card->getChildByTag(kHighlightTag);
  if (!highlight)
    return;
  highlight->setVisible(true);
  // Stops the blink of an earlier draw, which would otherwise run alongside the new one.
  highlight->stopAllActions();
  // One cycle takes two seconds, one fading out and one fading in, and repeats until the actions
  // are stopped.
  highlight->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds))));
}

void WingmanGetShowLayer::endReveal(bool showAll) {
  // Cleared first, so that a completion arriving later cannot start another timeline.
  revealing_ = false;
  if (showAll) {
    const bool ten = kind_ == EM_WINGMAN_GET_GOLD_TEN || kind_ == EM_WINGMAN_GET_DIAMOND_TEN;
    for (engine::Node* holder : {tenNode1_.get(), tenNode2_.get()}) {
      if (holder)
        holder->setVisible(ten);
    }
    if (oneNode_)
      oneNode_->setVisible(!ten);
    for (int i = -1; i < WingmanDrawRows::kTenCards; ++i) {
      engine::Node* card = cardNode(i);
      // Picks the cards of the current kind: in a ten-draw the indexes 0 to 9 pass and -1 does
      // not, in a single draw only -1 passes.
      if (card && (i < 0) != ten)
        revealCard(card);
    }
  }
  // Reads `debrisTotal_`, so it must run before the total is reset below.
  popMessage();
  setClickGuarded(false);
  debrisTotal_ = 0;
  result_.clear();
  // A failed commit is only logged; the guard is already lifted, so the player can go on.
  if (!DataBaseService::getInstance()->commit())
    LOG_WARNING("wingman draw: queued writes are not all saved");
  WingmanDao::getInstance()->updataAllKindOfWingman();
}

void WingmanGetShowLayer::popMessage() {
  if (debrisTotal_ <= 0)
    return;
  const std::string text =
      ConfigFormat::format(LanguageService::getInstance()->getInternationString(kDebrisText),
                           kDebrisTextSize, debrisTotal_);
  PopUpDialog::getInstance()->showMessage(text, {}, PopUpDialog::kDefaultSeconds,
                                          kDebrisMessageDelay, false, true, engine::Color3B::WHITE);
}

void WingmanGetShowLayer::onBuy(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  const WingmanDrawKind* row = WingmanDrawKind::of(kind_);
  // When the payment does not go through, nothing has changed yet: the old cards stay and the
  // buttons keep working.
  if (!row || !WingmanDrawPurchase::pay(*row, true))
    return;
  // Must be set before the draw starts. If the reveal ends within `showWithType`, it clears the
  // guard there, and setting it afterwards would leave both buttons dead.
  setClickGuarded(true);
  showWithType(kind_);
  // Runs once the goods are credited, though the reveal may still be playing.
  if (buyCallback_)
    buyCallback_();
}

void WingmanGetShowLayer::onDetermine(engine::Ref* /*sender*/,
                                      engine::Control::EventType /*event*/) {
  // Keeps the layer in place until `endReveal` has reported the debris and committed the writes.
  if (isClickGuarded())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  removeSelf();
}

void WingmanGetShowLayer::onEnter() {
  DialogLayer::onEnter();
  show();
  // Timeline completions reach this layer only while it is the delegate, and the reveal needs them
  // to advance.
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
  // The trace line the host's tours follow screens by.
  engine::log("screen: WingmanGetShowLayer opened (kind %d)", kind_);
}

void WingmanGetShowLayer::onExit() {
  // The manager is given a plain pointer to this layer, so it is taken back before the layer
  // leaves the scene; entering again restores it.
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
  DialogLayer::onExit();
}
