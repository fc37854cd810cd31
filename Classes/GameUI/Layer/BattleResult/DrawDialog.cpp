/*
 * Runs the card draw from preview to purchase. Loading fills both rows with their sets, entering
 * makes the dialog the animation manager's delegate, and the end of the entry timeline starts the
 * shuffle, whose last step opens the click guard. A tap then goes through `onCard`, `rowOf` and
 * `pick`, which draws, charges, counts and grants in that order. Both rows share this path, since
 * a `Row` points at the counter, prices and set it works on. The guard stays closed during a pick
 * and is released by a delay on refusal or by the end of the card's turn on success.
 */
#include "GameUI/Layer/BattleResult/DrawDialog.h"

#include <cstdio>
#include <string>

#include "Dao/CrossDrawDao.h"
#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "GameUI/Layer/BattleResult/PriceCharge.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Treasure/GetEffect.h"
#include "Model/Config/CrossDrawInfo.h"
#include "Model/Config/GoodsInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Service/Language/LanguageService.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr const char* kBackNormal = "ui/Settlement/Draw_Card_1.png";
constexpr const char* kBackSuper = "ui/Settlement/Draw_Card_4.png";
constexpr const char* kFaceNormal = "ui/Settlement/Draw_Card_2.png";
constexpr const char* kFaceSuper = "ui/Settlement/Draw_Card_5.png";
constexpr int kGoldEvent = 170000;
constexpr int kDiamondEvent = 171000;
constexpr int kDiamondSpendReason = 760000;
constexpr float kBlinkSeconds = 1.0f;
constexpr int kNameOutline = 2;

std::string times(int price) {
  // The longest int takes 11 characters, so with the "x" and the terminator 13 of the 32 bytes are
  // used.
  char text[32];
  std::snprintf(text, sizeof text, "x%d", price);
  return text;
}

void showIf(engine::Node* node, bool visible) {
  if (node)
    node->setVisible(visible);
}

bool isSuper(const engine::Node* card) {
  return card->getTag() >= DrawDialog::kFirstSuperTag;
}

// The radius stays 1 and the x angles stay 0, so just the z angle moves: `turn(0, 90)` brings a
// card from flat to edge on, and `turn(90, 90)` carries it on to 180 degrees.
engine::OrbitCamera* turn(float angleZ, float deltaZ) {
  return engine::OrbitCamera::create(DrawDialog::kTurnSeconds, 1, 0, angleZ, deltaZ, 0, 0);
}

}  // namespace

const DrawDialog::Members& DrawDialog::members() {
  static const Members table = {{"middleNode1", &DrawDialog::middleNode1_},
                                {"middleNode2", &DrawDialog::middleNode2_},
                                {"middleNode4", &DrawDialog::middleNode4_},
                                {"normalNode", &DrawDialog::normalNode_},
                                {"freeDesNode", &DrawDialog::freeDesNode_},
                                {"superNode", &DrawDialog::superNode_},
                                {"diamondDesNode", &DrawDialog::diamondDesNode_},
                                {"particleFX", &DrawDialog::particleFX_},
                                {"bgSprite", &DrawDialog::bgSprite_},
                                {"free_Sprite", &DrawDialog::freeSprite_},
                                {"moneySprite", &DrawDialog::moneySprite_},
                                {"moneyLabel", &DrawDialog::moneyLabel_},
                                {"diamondsSprite", &DrawDialog::diamondsSprite_},
                                {"diamondsLabel", &DrawDialog::diamondsLabel_},
                                {"determineControl", &DrawDialog::determineControl_}};
  return table;
}

const DrawDialog::Selectors& DrawDialog::selectors() {
  static const Selectors table = {{"onCard", &DrawDialog::onCard},
                                  {"onDetermine", &DrawDialog::onDetermine}};
  return table;
}

std::vector<ScreenLoaderPair> DrawDialog::screenLoaders() {
  return {EveryDayRewardCell::ownLoader(), ownLoader()};
}

// Undoes the 2D projection set when the entry timeline completes. The director is shared, so
// without this the scenes that follow would go on being drawn in 2D.
DrawDialog::~DrawDialog() {
  engine::Director::getInstance()->setProjection(engine::Director::Projection::THREE_D);
}

// The tag chooses the row before the lookup, so tag 5 is sought under the normal row and tag 6
// under the super row. A missing row, a missing child or a child that is no control button gives
// null, which callers must check.
engine::ControlButton* DrawDialog::getCard(int tag) const {
  engine::Node* row = tag >= kFirstSuperTag ? superNode_.get() : normalNode_.get();
  return row ? dynamic_cast<engine::ControlButton*>(row->getChildByTag(tag)) : nullptr;
}

void DrawDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  // Taps are refused from here until the last step of `ready`, so no card can be bought while the
  // prizes still lie face up.
  setClickGuarded(true);
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjust(bgSprite_.get(), false);
  for (engine::Node* middle : {middleNode1_.get(), middleNode2_.get(), middleNode4_.get()})
    ui->nodeScaleAdjustWithWidth(middle);
  freeCards_ = CrossDrawDao::getInstance()->getFreeCardData();
  diamondCards_ = CrossDrawDao::getInstance()->getTollCardData();
  // Entry i of the sets goes to tags i + 1 and i + 6: entry 0 fills cards 1 and 6, entry 4 fills
  // cards 5 and 10. Both sets are read by index up to 4, so they need five entries when all the
  // cards exist.
  for (int i = 0; i < kCardsPerRow; ++i) {
    if (engine::ControlButton* card = getCard(i + 1))
      setCellView(dynamic_cast<CrossDrawInfo*>(freeCards_.at(i)), card);
    if (engine::ControlButton* card = getCard(i + kFirstSuperTag))
      setCellView(dynamic_cast<CrossDrawInfo*>(diamondCards_.at(i)), card);
  }
  // With no pick made yet, this hides the determine button, and the next call writes the first
  // diamond price, "x10".
  setFreeNum();
  setDiamondNum();
}

void DrawDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
}

void DrawDialog::onExit() {
  // Cleared before the base class leaves, so the manager does not go on calling a dialog that is
  // off the scene.
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
  DialogLayer::onExit();
}

void DrawDialog::completedAnimationSequenceNamed(const char* name) {
  // Both sides are C strings, so one is wrapped in a `std::string` to compare the text and not the
  // addresses. The end of any other timeline is ignored.
  if (std::string(name) != kIntoTimeline)
    return;
  // Set before the shuffle starts, so that the orbit turns run under the 2D projection from their
  // first frame.
  engine::Director::getInstance()->setProjection(engine::Director::Projection::TWO_D);
  ready();
}

// Gives the cards found the same sequence, lasting 2 + 0.15 + 0.15 + 3 x 0.3 = 3.2 seconds, so
// they finish together and the guard opens once all are back in place. The picture changes at 90
// degrees, when a card is edge on and the swap cannot be seen.
void DrawDialog::ready() {
  for (int tag = 1; tag <= 2 * kCardsPerRow; ++tag) {
    engine::ControlButton* card = getCard(tag);
    if (!card)
      continue;
    // The start position is kept because both moves are relative: a card at x -200 moves by 200 to
    // reach 0, then by -200 to return.
    const float x = card->getPositionX();
    card->runAction(engine::Sequence::create(
        engine::DelayTime::create(kShuffleDelay), turn(0, 90),
        engine::CallFunc::create([this, card] { showBack(card); }), turn(90, 90),
        engine::MoveBy::create(kGatherSeconds, engine::Vec2(-x, 0)),
        engine::DelayTime::create(kGatherSeconds),
        engine::MoveBy::create(kGatherSeconds, engine::Vec2(x, 0)),
        engine::CallFunc::create([this] { setClickGuarded(false); })));
  }
}

void DrawDialog::showBack(engine::ControlButton* card) {
  UiService::getInstance()->setControlButtonBG(card, isSuper(card) ? kBackSuper : kBackNormal);
  showIf(card->getChildByTag(kIconTag), false);
  showIf(card->getChildByTag(kNameTag), false);
}

// Counterpart of `showBack`, run at the middle of the turn. Tips are switched on here and not in
// `setCellView`, so an icon answers with its tip only once its card has been won.
void DrawDialog::showFace(engine::ControlButton* card) {
  UiService::getInstance()->setControlButtonBG(card, isSuper(card) ? kFaceSuper : kFaceNormal);
  if (auto* icon = dynamic_cast<EveryDayRewardCell*>(card->getChildByTag(kIconTag))) {
    icon->setShowTips(true);
    icon->setVisible(true);
  }
  showIf(card->getChildByTag(kNameTag), true);
}

// Used twice for a card that is picked: at loading for the preview, and from `grant` with the
// prize actually drawn, which need not be the one previewed there. If the goods id is unknown, the
// icon is not refilled and the name becomes empty.
void DrawDialog::setCellView(const CrossDrawInfo* entry, engine::ControlButton* card) {
  if (!entry || !card)
    return;
  GoodsInfo* goods = GoodsDao::getInstance()->findById(entry->getGoodsId());
  if (auto* icon = dynamic_cast<EveryDayRewardCell*>(card->getChildByTag(kIconTag))) {
    icon->setLocalZOrder(1);
    icon->setShowTips(false);
    if (goods) {
      icon->initCell(goods->getGoodPath(), goods->getGoodsName(), goods->getDesc(),
                     goods->getLevel(), entry->getGoodsCount(), entry->getGoodsId());
    }
  }
  if (auto* name = dynamic_cast<engine::Label*>(card->getChildByTag(kNameTag))) {
    // One above the icon's 1, so the name is drawn over the icon where they overlap.
    name->setLocalZOrder(2);
    name->enableOutline(engine::Color4B::BLACK, kNameOutline);
    name->setString(
        goods ? LanguageService::getInstance()->getInternationString(goods->getGoodsName()) : "");
  }
}

// Shows the price of the next pick, using the picks made as the index: after one pick "x200",
// after two "x500". At three the index would be past the array, so the price description is hidden
// instead.
void DrawDialog::setFreeNum() {
  if (normalPicks_ == 0) {
    showIf(determineControl_.get(), false);
  } else if (normalPicks_ < kPicks) {
    showIf(freeSprite_.get(), false);
    showIf(moneySprite_.get(), true);
    showIf(moneyLabel_.get(), true);
    showIf(determineControl_.get(), true);
    if (moneyLabel_)
      moneyLabel_->setString(times(goldPrices_[normalPicks_]));
  } else {
    showIf(freeDesNode_.get(), false);
  }
}

// Unlike the normal row there is no free pick, so a price is written from the start: "x10", "x20",
// "x40", then the description is hidden.
void DrawDialog::setDiamondNum() {
  if (superPicks_ < kPicks) {
    if (diamondsLabel_)
      diamondsLabel_->setString(times(diamondPrices_[superPicks_]));
  } else {
    showIf(diamondDesNode_.get(), false);
  }
}

// The pointers lead to the dialog's own fields, so what `pick` counts or erases through them
// changes the dialog itself. They are valid only while the dialog lives.
DrawDialog::Row DrawDialog::rowOf(int tag) {
  if (tag >= kFirstSuperTag)
    return {&superPicks_, &diamondPrices_, &diamondCards_, true};
  return {&normalPicks_, &goldPrices_, &freeCards_, false};
}

void DrawDialog::onCard(engine::Ref* sender, engine::Control::EventType /*event*/) {
  auto* card = dynamic_cast<engine::ControlButton*>(sender);
  // The sender is checked first, because a successful `beginClick` closes the guard and the code
  // after it must see to its release.
  if (!card || !beginClick())
    return;
  SoundService::getInstance()->playEffect("gq_zdlup", false);
  pick(card, rowOf(card->getTag()));
}

void DrawDialog::pick(engine::ControlButton* card, const Row& row) {
  if (*row.picks >= kPicks) {
    message("CARDOVER");
    releaseSoon();
    return;
  }
  // The prize is drawn before the price is taken, so a pick that cannot draw costs nothing
  // and a price not taken leaves the set as it was.
  const engine::RefPtr<CrossDrawInfo> entry =
      CrossDrawDao::getInstance()->getRouletteInfo(*row.cards);
  // Reached with the guard closed, so this refusal, like the other two, must call `releaseSoon` or
  // the dialog would take no more taps.
  if (!entry) {
    LOG_WARNING("the card draw's set has no card left; nothing is charged");
    message("CARDEMPTY");
    releaseSoon();
    return;
  }
  const int price = (*row.prices)[*row.picks];
  // On a refused payment the count and the set are still untouched, so the next tap is offered the
  // same price.
  if (!charge(row, price)) {
    releaseSoon();
    return;
  }
  reportCharge(row, price);
  // Counted before the labels are refreshed, since they use the new count to find the next price.
  // `price` was read with the old one.
  ++*row.picks;
  if (row.super)
    setDiamondNum();
  else
    setFreeNum();
  // `entry` holds its own reference, so the prize outlives its removal from the set and can still
  // be granted below.
  row.cards->erase(row.cards->getIndex(entry.get()));
  grant(card, *entry);
}

bool DrawDialog::charge(const Row& row, int price) {
  return row.super ? PriceCharge::payDiamonds(price) : PriceCharge::payGold(price);
}

// A gold pick is reported even at price 0, the free first one, while a diamond price of 0 is not.
// The spend reason includes the price: 760010, 760020 or 760040 for the three picks.
void DrawDialog::reportCharge(const Row& row, int price) {
  const std::string amount = std::to_string(price);
  if (!row.super) {
    JniService::onEventOneByOne(kGoldEvent, "cross_win_card_money", amount, "", "");
    return;
  }
  if (price == 0)
    return;
  JniService::onEventOneByOne(kDiamondEvent, "cross_win_card_diamond", amount, "", "");
  JniService::onEventDiamondByCost(kDiamondSpendReason + price, price);
}

void DrawDialog::grant(engine::ControlButton* card, const CrossDrawInfo& entry) {
  // A won card stays disabled, so it cannot be picked a second time.
  card->setEnabled(false);
  // Filled before the turn, while icon and name are still hidden by `showBack`, so the right prize
  // is there when the face appears.
  setCellView(&entry, card);
  cellToFront(card);
  GoodsDao::getInstance()->addGoods(entry.getGoodsId(), entry.getGoodsCount(), true);
  WorldMessageManager::getInstance()->checkItemAndShowMSG(
      EM_MESSAGE_TYPE_CARD_DRAW, std::map<int, int>{{entry.getGoodsId(), entry.getGoodsCount()}});
}

// Runs the shuffle's turn backwards, 180 to 90 and 90 to 0, with the face put on while the card is
// edge on. The guard opens 0.3 seconds after the start, but the highlight does not wait for the
// turn.
void DrawDialog::cellToFront(engine::ControlButton* card) {
  card->runAction(engine::Sequence::create(
      turn(180, -90), engine::CallFunc::create([this, card] { showFace(card); }), turn(90, -90),
      engine::CallFunc::create([this] { setClickGuarded(false); })));
  highlight(card);
  if (!isSuper(card))
    showIf(determineControl_.get(), true);
}

// The effect goes into the card's parent because the card's position is given in the parent's
// coordinates. The card's own light then fades out and in for as long as the card exists, in a
// cycle of two seconds.
void DrawDialog::highlight(engine::ControlButton* card) {
  if (engine::Node* row = card->getParent())
    static_cast<void>(GetEffect::highlight(row, card->getPosition()));
  if (engine::Node* light = card->getChildByTag(kHighlightTag)) {
    light->setVisible(true);
    light->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds))));
  }
}

void DrawDialog::message(const char* key) {
  if (PopUpDialog* toast = PopUpDialog::getInstance())
    toast->showMessage(DictionaryDao::getInstance()->findInfoStringValue(key));
}

void DrawDialog::onDetermine(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // The guard closed here is not released again in this method, so further taps while the battle
  // is being left do not call `exitWar` twice.
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  GameService::getInstance()->exitWar();
}
