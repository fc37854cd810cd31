/*
 * Fills the three-opponent PVP screen and answers its buttons; the daily reward's half of the
 * class sits in its own source. Loading prepares the nodes once, and each entry then redraws
 * everything from the DAOs and services. The player's place read by `showPlayer` selects the
 * candidate rows, and each row shown adds an opponent record to `records_`, which `onBattle` later
 * picks by button tag. Spent challenges swap the replace button for the paid reset. The click
 * guard, set before leaving for another scene and lifted on entry, keeps a second press from
 * starting a second scene change.
 */
#include "GameUI/Layer/PVP/PVPLayer.h"

#include <cstddef>
#include <string>

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/DictionaryDao.h"
#include "Dao/PVPDao.h"
#include "Dao/VipDao.h"
#include "GameUI/Layer/Battle/ReadyLayer.h"
#include "GameUI/Layer/Main/LobbyOffers.h"
#include "GameUI/Layer/PVP/PvpChallengeCounts.h"
#include "GameUI/Layer/PVP/PvpDailyReward.h"
#include "GameUI/Layer/PVP/PvpOpponent.h"
#include "GameUI/Layer/PVP/PvpScreenButtons.h"
#include "GameUI/Layer/Ranking/VipDigits.h"
#include "GameUI/Layer/Shop/ShopDialog.h"
#include "GameUI/Layer/Tips/EnhancementDialog.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Data/Rank.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/NullSafeNodes.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr const char* kButtonSound = "zy_button";
// The order matters: `onEnter` picks these names by index for its three handlers, while `onExit`
// walks the whole array. A name added here needs its own `addObserver` call there.
constexpr const char* kObserved[] = {"update_diamond_gold", "update_vip_level", "update_name"};
constexpr int kGoldPage = 1;
constexpr int kDiamondPage = 2;
// The gift-offer counter of a shop visit.
constexpr int kShopFunction = 6;
// The size of one character in the power digits' picture; it has to match that picture, or the
// digits are cut at the wrong places.
constexpr int kPowerDigitWidth = 17;
constexpr int kPowerDigitHeight = 25;

using null_safe::setShown;
using null_safe::setText;

// Uses the full image when `big` is set (the candidates) and the icon otherwise (the player's
// head). A null sprite or skin leaves the old picture in place, and a picture that cannot be read
// is only logged, so a missing asset never stops the refill.
void setPicture(engine::Sprite* sprite, const UserSkinImageInfo* skin, bool big) {
  if (!sprite || !skin)
    return;
  const std::string picture = big ? skin->getImage() : skin->getIcon();
  if (!sprite->setTexture(picture))
    LOG_NOTE("pvp: the skin picture %s cannot be read", picture.c_str());
}

}  // namespace

// Pairs the node names of the screen file with the fields that receive them. The strings must
// match the file exactly, including its mixed styles such as "name_1Label" beside "rankLabel1".
const PVPLayer::Members& PVPLayer::members() {
  using L = PVPLayer;
  // Built on the first call and shared by later ones, so handing out a reference is sound.
  static const Members table = {{"bjScale9", &L::bjScale9_},
                                {"upNode", &L::upNode_},
                                {"leftNode", &L::leftNode_},
                                {"rightNode", &L::rightNode_},
                                {"downNode", &L::downNode_},
                                {"myVipNode", &L::myVipNode_},
                                {"powerNode", &L::powerNode_},
                                {"marketNode", &L::marketNode_},
                                {"myRankLabel", &L::myRankLabel_},
                                {"myNameLabel", &L::myNameLabel_},
                                {"moneyLabel", &L::moneyLabel_},
                                {"diamondsLabel", &L::diamondsLabel_},
                                {"surplusLabel", &L::surplusLabel_},
                                {"rewardNode", &L::rewardNode_},
                                {"rewardLabel", &L::rewardLabel_},
                                {"timeLabel", &L::timeLabel_},
                                {"firstLabel", &L::firstLabel_},
                                {"headSprite", &L::headSprite_},
                                {"moneySprite", &L::moneySprite_},
                                {"diamondsSprite", &L::diamondsSprite_},
                                {"receiveControl", &L::receiveControl_},
                                {"ruleControl", &L::ruleControl_},
                                {"recordControl", &L::recordControl_},
                                {"replaceControl", &L::replaceControl_},
                                {"resetControl", &L::resetControl_},
                                {"moneyControl", &L::moneyControl_},
                                {"diamondsControl", &L::diamondsControl_},
                                {"returnControl", &L::returnControl_},
                                {"name_1Label", &L::name1Label_},
                                {"name_2Label", &L::name2Label_},
                                {"name_3Label", &L::name3Label_},
                                {"rankLabel1", &L::rankLabel1_},
                                {"rankLabel2", &L::rankLabel2_},
                                {"rankLabel3", &L::rankLabel3_},
                                {"powerLabel1", &L::powerLabel1_},
                                {"powerLabel2", &L::powerLabel2_},
                                {"powerLabel3", &L::powerLabel3_},
                                {"hero_1Sprite", &L::hero1Sprite_},
                                {"hero_2Sprite", &L::hero2Sprite_},
                                {"hero_3Sprite", &L::hero3Sprite_},
                                {"vipSprite1", &L::vipSprite1_},
                                {"vipSprite2", &L::vipSprite2_},
                                {"vipSprite3", &L::vipSprite3_},
                                {"vip_1Node", &L::vip1Node_},
                                {"vip_2Node", &L::vip2Node_},
                                {"vip_3Node", &L::vip3Node_},
                                {"battleControl1", &L::battleControl1_},
                                {"battleControl2", &L::battleControl2_},
                                {"battleControl3", &L::battleControl3_}};
  return table;
}

// Pairs the callback names of the screen file with the handlers. The three battle buttons share
// "onBattle" and are told apart there by their tags.
const PVPLayer::Selectors& PVPLayer::selectors() {
  using L = PVPLayer;
  static const Selectors table = {{"onReturn", &L::onReturn},     {"onMoney", &L::onMoney},
                                  {"onDiamonds", &L::onDiamonds}, {"onRule", &L::onRule},
                                  {"onRecord", &L::onRecord},     {"onReplace", &L::onReplace},
                                  {"onReset", &L::onReset},       {"onRanking", &L::onRanking},
                                  {"onBattle", &L::onBattle},     {"onReceive", &L::onReceive}};
  return table;
}

// The reward slots hold `EveryDayRewardCell` icons embedded in the screen file, so their loader
// has to be supplied together with this screen's own.
std::vector<ScreenLoaderPair> PVPLayer::screenLoaders() {
  return {EveryDayRewardCell::ownLoader(), ownLoader()};
}

// One-time setup after the fields are bound: scaling, outlines, digit labels and the currency
// strip. Values that can change are left to `onEnter`, which runs again whenever the screen comes
// back.
void PVPLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName(kLayerName);  // the scene's layer is found by this name
  UiService* ui = UiService::getInstance();
  if (upNode_) {
    ui->nodeScaleAdjustWithWidth(upNode_.get());
    upNode_->setLocalZOrder(kUpNodeZOrder);
  }
  for (engine::Node* node : {leftNode_.get(), rightNode_.get(), downNode_.get()})
    ui->nodeScaleAdjust(node, true);
  ui->addGoldDiamondLight(moneySprite_.get(), diamondsSprite_.get());
  for (engine::ControlButton* button :
       {receiveControl_.get(), ruleControl_.get(), recordControl_.get(), replaceControl_.get(),
        resetControl_.get(), battleControl1_.get(), battleControl2_.get(), battleControl3_.get()})
    ui->setLabelOutLine(button);
  // Must come before `addDigits`, which loops over `candidates_` and would find nothing to add
  // digits to.
  gatherCandidates();
  addDigits();
  marketCell_ = MarketCell::createInstance();
  // Without the cell or its parent node the strip is left out, and the top buttons are not handed
  // to it.
  if (marketCell_ && marketNode_) {
    marketNode_->addChild(marketCell_.get());
    marketCell_->setUpNodeBtn(moneyControl_.get(), diamondsControl_.get(), returnControl_.get(),
                              nullptr, nullptr, nullptr, this);
  }
  // Done at load, so the checks are over before `onEnter` reads the challenge counts and the
  // reward state.
  pvp_daily_reward::runDailyChecks();
}

// Groups the separately bound fields by slot, so one routine can fill any candidate. The pointers
// are plain ones: the fields hold the labels and sprites, and `downNode_` holds its tagged
// children. `vipDigits` stays null until `addDigits` sets it.
void PVPLayer::gatherCandidates() {
  candidates_ = {
      {downNode_ ? downNode_->getChildByTag(1) : nullptr, name1Label_.get(), rankLabel1_.get(),
       powerLabel1_.get(), hero1Sprite_.get(), vipSprite1_.get(), vip1Node_.get()},
      {downNode_ ? downNode_->getChildByTag(2) : nullptr, name2Label_.get(), rankLabel2_.get(),
       powerLabel2_.get(), hero2Sprite_.get(), vipSprite2_.get(), vip2Node_.get()},
      {downNode_ ? downNode_->getChildByTag(3) : nullptr, name3Label_.get(), rankLabel3_.get(),
       powerLabel3_.get(), hero3Sprite_.get(), vipSprite3_.get(), vip3Node_.get()}};
}

void PVPLayer::addDigits() {
  // Taken by reference because the new label is written back into the slot. `candidateVipDigits_`
  // keeps the counted reference and the slot only a plain pointer; the list is appended to, so
  // this is meant to run once per screen.
  for (Candidate& candidate : candidates_) {
    engine::LabelAtlas* digits = vip_digits::addTo(candidate.vipNode, 1.0f);
    candidateVipDigits_.emplace_back(digits);
    candidate.vipDigits = digits;
  }
  myVipDigits_ = vip_digits::addTo(myVipNode_.get(), 1.0f);
  // The power digits come last, so a missing node skips only them and the VIP digits are already
  // in place.
  if (!powerNode_)
    return;
  const std::string picture = DictionaryDao::getInstance()->findInfoPathValue("POWER_NUM_FILE_1");
  powerDigits_ = engine::LabelAtlas::create("0", picture, kPowerDigitWidth, kPowerDigitHeight, '0');
  if (!powerDigits_)
    return;
  // Anchored at the left edge and middle height, so a longer number grows to the right and its
  // start stays put.
  powerDigits_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
  powerNode_->addChild(powerDigits_.get());
}

// Refreshes the whole screen on each entry, including the return from a pushed scene. `showPlayer`
// has to run before `showCandidates` and `showReward`, since it sets the places that those two
// look up.
void PVPLayer::onEnter() {
  CCBLayer::onEnter();
  // `onBattle` and `onReturn` leave the guard set when they change scene; without this the buttons
  // would stay dead after coming back.
  setClickGuarded(false);
  engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
  // Registered on entry and removed in `onExit`, so the lambdas holding `this` are not called
  // while the screen is off stage, and repeated entries do not pile up observers.
  centre->addObserver(
      this, [this](engine::Ref*) { showMoney(); }, kObserved[0], nullptr);
  centre->addObserver(
      this, [this](engine::Ref*) { showPlayer(); }, kObserved[1], nullptr);
  centre->addObserver(
      this, [this](engine::Ref*) { showName(); }, kObserved[2], nullptr);
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(kTimeline);
  showMoney();
  showPlayer();
  showName();
  showCandidates();
  showCounts();
  showReward();
  JniService::onUMPage(true, analytics_page::kPvp);
  // The trace line the host's tours follow screens by.
  engine::log("screen: PVPLayer opened (place %d, %d candidates)", listPlace_,
              static_cast<int>(records_.size()));
  offerEnhancement();
}

// Undoes the entry in reverse: observers first, then the page's analytics end, and the base class
// last.
void PVPLayer::onExit() {
  for (const char* name : kObserved)
    engine::NotificationCenter::getInstance()->removeObserver(this, name);
  JniService::onUMPage(false, analytics_page::kPvp);
  CCBLayer::onExit();
}

// The request flag is cleared before the dialog is created, so one request gives at most one
// attempt even if creation fails. While a tutorial runs the flag is left alone, and a later entry
// can still make the offer.
void PVPLayer::offerEnhancement() {
  UiService* ui = UiService::getInstance();
  if (!ui->getEnhancement() || GuideService::getInstance()->isGuiding(-1, -1))
    return;
  ui->setEnhancement(false);
  if (EnhancementDialog* hub = EnhancementDialog::createInstance())
    addChild(hub, kEnhancementZOrder);
}

void PVPLayer::showMoney() {
  PlayerService* player = PlayerService::getInstance();
  setText(moneyLabel_.get(), std::to_string(player->getMoney()));
  setText(diamondsLabel_.get(), std::to_string(player->getDiamond()));
}

// Besides drawing, this sets the state others depend on: `listPlace_` chooses the candidates and
// `rewardPlace_` the day's reward. It also runs on "update_vip_level", so both places can change
// while the screen is open.
void PVPLayer::showPlayer() {
  setText(myVipDigits_.get(), std::to_string(VipDao::getInstance()->findMyVipLevel()));
  setText(powerDigits_.get(), std::to_string(PlayerService::getInstance()->getPower(false)));
  listPlace_ = PVPDao::getInstance()->getMyPVPRank();
  // Kept apart from `listPlace_` for the reward code, which uses it both to show the slots and to
  // claim, so both refer to the same place.
  rewardPlace_ = listPlace_;
  setText(myRankLabel_.get(), std::to_string(listPlace_));
  setPicture(headSprite_.get(), UserSkinService::getInstance()->getUsingSkinImageInfo(), false);
}

void PVPLayer::showName() {
  setText(myNameLabel_.get(), DictionaryDao::getInstance()->findStringValue("myName"));
}

// Rebuilds `records_` from the rows stored for the player's place. With two rows, slots 0 and 1
// are filled and slot 2 is hidden; with none, all three are hidden and `firstLabel_` shows
// instead.
void PVPLayer::showCandidates() {
  records_.clear();
  const ModelArray rows = PVPDao::getInstance()->getNPCData(listPlace_);
  setShown(firstLabel_.get(), rows.empty());
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(candidates_.size()); ++i) {
    // A slot past the end of the rows, or a row of another type, becomes null and hides its slot.
    Rank* row = i < rows.size() ? dynamic_cast<Rank*>(rows.at(i)) : nullptr;
    showCandidate(candidates_[i], row);
  }
}

// Has to be called in slot order, because it appends to `records_` and `onBattle` finds the record
// by slot index. A null row adds nothing, so the filled slots must come first, without gaps.
void PVPLayer::showCandidate(const Candidate& candidate, Rank* row) {
  setShown(candidate.node, row != nullptr);
  if (!row)
    return;
  setText(candidate.name, row->getName());
  setText(candidate.place, std::to_string(row->getRank()));
  setText(candidate.power, std::to_string(row->getScore()));
  // Appended even if no record could be made: the null entry keeps the later indices aligned, and
  // `onBattle` ignores it.
  records_.emplace_back(pvp_opponent::forRow(row));
  setPicture(candidate.hero, UserSkinService::getInstance()->getSkinImageInfo(row->getSkinId()),
             true);
  // Level 0 hides the badge and empties the digits, so a refill does not leave the previous
  // candidate's level standing.
  const bool vipShown = candidate.vipDigits && row->getVipLevel() > 0;
  setShown(candidate.vip, vipShown);
  setText(candidate.vipDigits, vipShown ? std::to_string(row->getVipLevel()) : "");
}

// Shows free challenges over the limit and exactly one of the two buttons. With a limit of 5 and 2
// used, the text is "3/5" and replace is offered; with 5 used it is "0/5" and reset appears with
// the price of the next set.
void PVPLayer::showCounts() {
  const pvp_challenge_counts::Counts counts = pvp_challenge_counts::read();
  setText(surplusLabel_.get(), std::to_string(pvp_challenge_counts::freeLeft(counts)) + "/" +
                                   std::to_string(counts.limit));
  const bool spent = counts.used >= counts.limit;
  setShown(replaceControl_.get(), !spent);
  setShown(resetControl_.get(), spent);
  if (spent && resetControl_) {
    setText(dynamic_cast<engine::Label*>(resetControl_->getChildByTag(kPriceTextTag)),
            std::to_string(pvp_challenge_counts::setPrice(counts.bought)));
  }
}

// Checks everything that can refuse the fight before changing any state; the click sound plays
// even for a press that is then ignored.
void PVPLayer::onBattle(engine::Ref* sender, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect(kButtonSound, false);
  const auto* button = dynamic_cast<engine::Node*>(sender);
  // Tags 1 to 3 become indices 0 to 2. A sender that is not a node gives -1, which the range check
  // below rejects.
  const int index = button ? button->getTag() - 1 : -1;
  if (isClickGuarded() || index < 0 || index >= static_cast<int>(records_.size()) ||
      !records_[index])
    return;
  if (!pvp_opponent::canChallenge())
    return;
  // Created before the record is handed over and the guard set, so a failed creation leaves this
  // screen usable and the battle data untouched.
  ReadyLayer* ready = ReadyLayer::createInstance(READYLAYER_PVP);
  if (!ready)
    return;  // logged by createInstance
  // Handed over before the push, so the opponent is in place when the preparation screen enters.
  GameService::getInstance()->setPvpData(records_[index].get());
  setClickGuarded(true);
  SceneManager::getInstance()->pushScene(ready);
}

// Draws a new set for the same place. A failed save is only logged, and the refill then shows
// whatever rows are stored.
void PVPLayer::onReplace(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect(kButtonSound, false);
  if (!PVPDao::getInstance()->updateNpcData(listPlace_))
    LOG_WARNING("pvp: the new candidates of place %d are not all saved", listPlace_);
  showCandidates();
}

// Only a lack of diamonds can lead to the shop; a purchase that was not saved does not. The counts
// are redrawn in every case: after a success they bring back the replace button, otherwise they
// stay as they were.
void PVPLayer::onReset(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (pvp_challenge_counts::buySet() == pvp_challenge_counts::Purchase::kTooFewDiamonds &&
      !lobby_offers::isPlainVariant())
    ShopDialog::showShopDialog(kDiamondPage, nullptr, {}, false);
  showCounts();
}

void PVPLayer::onMoney(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  openShop(kGoldPage);
}

void PVPLayer::onDiamonds(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  openShop(kDiamondPage);
}

// Shared by the gold and diamond buttons, which differ only in the page. The gift question is
// asked before this visit is counted, so its answer rests on the earlier visits.
void PVPLayer::openShop(int page) {
  SoundService::getInstance()->playEffect(kButtonSound, false);
  UiService* ui = UiService::getInstance();
  ShopDialog* shop =
      ShopDialog::showShopDialog(page, this, {}, ui->isShowGiftByFunctionClickNum(kShopFunction));
  if (shop) {
    // The top buttons are switched over only when a shop really opened; the callback this returns
    // is kept by the shop for its closing.
    shop->setCloseCallback(ui->setUpNodeButton(moneyControl_.get(), diamondsControl_.get(),
                                               marketCell_.get(), returnControl_.get(), {}));
  }
  // Counted whether or not the dialog could be created.
  ui->saveFunctionClickNum(kShopFunction);
}

void PVPLayer::onRanking(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  pvp_screen_buttons::openRanking();
}

void PVPLayer::onRecord(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  pvp_screen_buttons::openHistory();
}

void PVPLayer::onRule(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  pvp_screen_buttons::openRules();
}

// The guard is tested and set around the scene change, so a quick double press cannot pop two
// scenes.
void PVPLayer::onReturn(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  SoundService::getInstance()->playEffect(kButtonSound, false);
  setClickGuarded(true);
  if (isReturnToMain_)
    SceneManager::getInstance()->returnToMainScene();
  else
    SceneManager::getInstance()->popScene();
}
