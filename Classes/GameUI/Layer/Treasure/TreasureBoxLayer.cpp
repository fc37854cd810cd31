/*
 * Runs the page of treasure boxes, where each slot is empty, closed, counting down or ready. The
 * state is not stored but worked out from the slot's row and the clock, and a timer redraws the
 * slots every second, so a countdown that ends turns ready by itself. The open, diamond and
 * receive buttons go through pend, which remembers the slot and action for TimeComparison; the
 * diamond path continues in diamondOpen once the prompt answers. The video path carries its own
 * slot index and ends in answerVideo.
 */
#include "GameUI/Layer/Treasure/TreasureBoxLayer.h"

#include <cstring>
#include <string>

#include "Dao/GoodsDao.h"
#include "Dao/PlayerTreasureDao.h"
#include "Dao/VipDao.h"
#include "GameUI/Layer/Rule/RuleDialog.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "GameUI/Layer/Vip/VipLayer.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Data/PlayerTreasure.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Util/MultiColorLabel.h"
#include "Util/NullSafeNodes.h"
#include "Util/SceneManager.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/Sprite.h"

namespace {

const char* const kTimer = "box_timer";
constexpr float kTick = 1.0f;
constexpr int kVideoAsked = 211000;
constexpr int kVideoWatched = 211001;
constexpr int kVideoFailed = 211002;
// The slot indexes that carry a VIP button.
constexpr int kVip3Index = 2;
constexpr int kVip4Index = 3;

void clickSound() {
  SoundService::getInstance()->playEffect("zy_button", false);
}

void report(int event) {
  JniService::onEventOneByOne(event, "video", "0", "", "");
}

// Whole seconds, the unit in which secondsLeft compares the row's open time.
int64_t nowSeconds() {
  return TimeUtil::currentTimeMillis() / 1000;
}

using null_safe::setShown;

// The text sits in a child label with tag 1 of the time or price node; a missing node or label is
// passed over.
void setChildText(engine::Node* node, const std::string& text) {
  auto* label = node ? dynamic_cast<engine::Label*>(node->getChildByTag(1)) : nullptr;
  if (label)
    label->setString(text);
}

}  // namespace

const TreasureBoxLayer::Members& TreasureBoxLayer::members() {
  static const Members table = {{"vip_3Control", &TreasureBoxLayer::vip3Control_},
                                {"vip_4Control", &TreasureBoxLayer::vip4Control_}};
  return table;
}

const TreasureBoxLayer::Selectors& TreasureBoxLayer::selectors() {
  static const Selectors table = {{"onOpen", &TreasureBoxLayer::onOpen},
                                  {"onDiamondOpen", &TreasureBoxLayer::onDiamondOpen},
                                  {"onReceive", &TreasureBoxLayer::onReceive},
                                  {"onPlay", &TreasureBoxLayer::onPlay},
                                  {"onRule", &TreasureBoxLayer::onRule},
                                  {"onVip", &TreasureBoxLayer::onVip}};
  return table;
}

bool TreasureBoxLayer::onAssignCCBMemberVariable(engine::Ref* target,
                                                 const char* memberVariableName,
                                                 engine::Node* node) {
  if (Screen::onAssignCCBMemberVariable(target, memberVariableName, node))
    return true;
  if (target != this)
    return false;
  using Field = engine::RefPtr<engine::Node> SlotNodes::*;
  // Each entry pairs a name without its slot digit with the field it fills, so one loop binds
  // these nodes for all slots. A new node per slot needs an entry here and a field in SlotNodes.
  static const std::pair<const char*, Field> kFields[] = {
      {"boxsNode", &SlotNodes::box},
      {"boxsSprite", &SlotNodes::picture},
      {"boxsLabel", &SlotNodes::emptyText},
      {"timeNode", &SlotNodes::time},
      {"priceNode", &SlotNodes::price},
      {"openControl", &SlotNodes::open},
      {"diamondOpenControl", &SlotNodes::diamondOpen},
      {"receiveControl", &SlotNodes::receive},
      {"playControl", &SlotNodes::play},
      {"lightSprite", &SlotNodes::light},
      {"particle", &SlotNodes::particle}};
  const std::string name = memberVariableName;
  // An empty name must leave before back(), which needs at least one character.
  if (name.empty())
    return false;
  // The last character is the slot number: "timeNode3" gives 3 and the prefix "timeNode", which
  // fills nodes_[2].time. Any other last character falls outside the range and is refused.
  const int slotNumber = name.back() - '0';
  if (slotNumber < 1 || slotNumber > kSlots)
    return false;
  const std::string prefix = name.substr(0, name.size() - 1);
  for (const auto& [fieldName, field] : kFields) {
    if (prefix != fieldName)
      continue;
    nodes_[slotNumber - 1].*field = node;
    pushNodeToMap(name, node);
    return true;
  }
  return false;
}

void TreasureBoxLayer::releaseBoundMembers() {
  // The slot nodes are bound outside the members() table, so they are cleared separately.
  Screen::releaseBoundMembers();
  nodes_ = {};
}

int TreasureBoxLayer::openPrice(int secondsLeft) {
  // One diamond for each started block of kSecondsPerDiamond seconds: a full block costs 1 and one
  // second more costs 2. Zero or negative time is raised to 1 second, so the price is at least 1.
  const int left = secondsLeft < 1 ? 1 : secondsLeft;
  return (left - 1) / kSecondsPerDiamond + 1;
}

void TreasureBoxLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  // Read before the slots are drawn, because showCounting depends on it. With the switch off the
  // play buttons are hidden below and showCounting does not bring them back.
  video_ = PropertiesService::getInstance()->getIntDataForKey("playVedio") != 0;
  UiService* ui = UiService::getInstance();
  for (SlotNodes& each : nodes_) {
    for (engine::Node* button : {each.open.get(), each.diamondOpen.get()}) {
      if (auto* control = dynamic_cast<engine::ControlButton*>(button))
        ui->setLabelOutLine(control);
    }
    CCBLayer::resetParticles(dynamic_cast<engine::ParticleSystemQuad*>(each.particle.get()));
    if (!video_)
      setShown(each.play.get(), false);
  }
  initWithData();
}

void TreasureBoxLayer::onEnter() {
  CCBLayer::onEnter();
  // The check keeps a second timer from being added when the page enters a scene again.
  if (!isScheduled(kTimer))
    schedule([this](float elapsed) { Timer(elapsed); }, kTick, kTimer);
}

void TreasureBoxLayer::initWithData() {
  slots_ = PlayerTreasureDao::getInstance()->getAllPlayerTreasure();
  for (ModelBase* row : slots_) {
    // A row with id n is drawn as index n - 1, while slot() reads position n - 1 of the list. The
    // page therefore counts on the rows coming in id order without gaps.
    const int index = static_cast<PlayerTreasure*>(row)->getId() - 1;
    if (index >= 0 && index < kSlots)
      initBoxWithIndex(index);
  }
}

PlayerTreasure* TreasureBoxLayer::slot(int index) const {
  // Also covers the -1 of slotOfSender and of a cleared pendingIndex_, so callers only have to
  // test for null.
  if (index < 0 || index >= static_cast<int>(slots_.size()))
    return nullptr;
  return static_cast<PlayerTreasure*>(slots_.at(index));
}

int TreasureBoxLayer::secondsLeft(int index) const {
  const PlayerTreasure* row = slot(index);
  const int needed = row ? PlayerTreasureDao::getInstance()->openSeconds(row->getTreasureId()) : -1;
  if (needed < 0)
    return 1;  // a box without contents never becomes ready
  // A box that needs 3600 s, opened at 1000 and looked at when the clock reads 1600, has 3000 s
  // left. The result goes to zero and below once the time is up.
  return static_cast<int>(needed - (nowSeconds() - row->getOpenTime()));
}

// The order of the checks matters: an open time of 0 means the countdown has not started, and
// without that check the box would be measured from time 0 and look ready. Exactly 0 seconds left
// already counts as ready.
TreasureBoxLayer::SlotState TreasureBoxLayer::stateOf(int index) const {
  const PlayerTreasure* row = slot(index);
  if (!row || row->getTreasureId() == 0)
    return SlotState::kEmpty;
  if (row->getOpenTime() == 0)
    return SlotState::kClosed;
  return secondsLeft(index) > 0 ? SlotState::kCounting : SlotState::kReady;
}

// Sets the slot's nodes from the row alone, so it can be called at any time and as often as
// needed: after an action, and on each tick.
void TreasureBoxLayer::initBoxWithIndex(int index) {
  if (index < 0 || index >= kSlots)
    return;
  SlotNodes& shown = nodes_[index];
  const PlayerTreasure* row = slot(index);
  const SlotState state = stateOf(index);
  const bool counting = state == SlotState::kCounting;
  const bool ready = state == SlotState::kReady;
  setShown(shown.box.get(), state != SlotState::kEmpty);
  setShown(shown.emptyText.get(), state == SlotState::kEmpty);
  setShown(shown.open.get(), state == SlotState::kClosed);
  for (engine::Node* node : {shown.receive.get(), shown.light.get(), shown.particle.get()})
    setShown(node, ready);
  for (engine::Node* node : {shown.diamondOpen.get(), shown.time.get(), shown.price.get()})
    setShown(node, counting);
  // A closed box's video button keeps its last look.
  if (state == SlotState::kEmpty || ready)
    setShown(shown.play.get(), false);
  // A missing row reads as empty, so the row is not null in here.
  if (state != SlotState::kEmpty) {
    GoodsInfo* goods = GoodsDao::getInstance()->findById(row->getTreasureId());
    if (auto* picture = dynamic_cast<engine::Sprite*>(shown.picture.get()); picture && goods)
      static_cast<void>(picture->setTexture(goods->getGoodPath()));  // a missing file is logged
  }
  if (counting)
    showCounting(index);
  engine::Node* vipButton = index == kVip3Index   ? vip3Control_.get()
                            : index == kVip4Index ? vip4Control_.get()
                                                  : nullptr;
  // The button shows while the player's VIP level is below the one in the row, and goes away on
  // the next redraw after the level is reached.
  if (vipButton && row)
    vipButton->setVisible(VipDao::getInstance()->findMyVipLevel() < row->getVipLevel());
}

void TreasureBoxLayer::showCounting(int index) {
  SlotNodes& shown = nodes_[index];
  if (video_)
    setShown(shown.play.get(), !JniService::isTodayVideoOver());
  // Read once for both texts, so the time and the price on show belong to the same second.
  const int left = secondsLeft(index);
  setChildText(shown.time.get(), TimeUtil::timeFormatToHMS(left));
  setChildText(shown.price.get(), std::to_string(openPrice(left)));
}

void TreasureBoxLayer::Timer(float /*elapsed*/) {
  for (int index = 0; index < kSlots; ++index) initBoxWithIndex(index);
}

// The slot number is the tag of the button's parent node, counted from 1: tag 3 gives index 2. A
// sender that is no node, has no parent or carries another tag gives -1.
int TreasureBoxLayer::slotOfSender(engine::Ref* sender) {
  auto* button = dynamic_cast<engine::Node*>(sender);
  engine::Node* holder = button ? button->getParent() : nullptr;
  const int slotNumber = holder ? holder->getTag() : 0;
  return slotNumber >= 1 && slotNumber <= kSlots ? slotNumber - 1 : -1;
}

// The shared start of the three slot buttons. It drops the press while the page is guarded or when
// the slot has no row, then stores slot and action before TimeComparison, which takes both from
// the fields. The guard argument says whether this action also blocks further presses.
void TreasureBoxLayer::pend(engine::Ref* sender, int action, bool guard) {
  if (isClickGuarded())
    return;
  const int index = slotOfSender(sender);
  if (!slot(index)) {
    LOG_WARNING("treasure boxes: a slot button outside the four slots was pressed");
    return;
  }
  clickSound();
  if (guard)
    setClickGuarded(true);
  pendingIndex_ = index;
  pendingAction_ = action;
  TimeComparison();
}

void TreasureBoxLayer::onOpen(engine::Ref* sender, engine::Control::EventType /*event*/) {
  pend(sender, kOpen, true);
}

void TreasureBoxLayer::onDiamondOpen(engine::Ref* sender, engine::Control::EventType /*event*/) {
  pend(sender, kDiamondOpen, true);
}

void TreasureBoxLayer::onReceive(engine::Ref* sender, engine::Control::EventType /*event*/) {
  pend(sender, kReceive, false);
}

void TreasureBoxLayer::clearPending() {
  pendingIndex_ = -1;
  pendingAction_ = kNoAction;
}

// Carries out the action left by pend. Opening and receiving finish here and clear the pending
// slot; a diamond opening only shows the prompt and keeps the slot, because diamondOpen reads it
// when the answer comes.
void TreasureBoxLayer::TimeComparison() {
  UiService::getInstance()->setTimeNetSuccess();
  PlayerTreasure* row = slot(pendingIndex_);
  PlayerTreasureDao* dao = PlayerTreasureDao::getInstance();
  if (row && pendingAction_ == kOpen) {
    // A refused write is logged by the Dao and leaves the slot as it was.
    static_cast<void>(dao->openTreasure(row));
    initBoxWithIndex(pendingIndex_);
    clearPending();
  } else if (row && pendingAction_ == kDiamondOpen) {
    // A price only makes sense during a countdown, so no prompt is made for a box in another
    // state.
    if (stateOf(pendingIndex_) == SlotState::kCounting) {
      PublicDialog* prompt = PublicDialog::createInstance();
      if (prompt) {
        prompt->setName(PublicDialog::kOverlayName);
        // The price is worked out now and handed to the prompt. The callback holds a reference to
        // the page, so the page outlives the prompt's answer even if it has left the scene by
        // then.
        prompt->showBuy(EM_PUBLICDIALOG_TYPE_OPEN_BOX, row->getTreasureId(),
                        openPrice(secondsLeft(pendingIndex_)),
                        [page = engine::RefPtr<TreasureBoxLayer>(this)](int price) {
                          page->diamondOpen(price);
                        });
        SceneManager::getInstance()->addNodeToScene(PublicDialog::kOverlayName, prompt,
                                                    engine::Vec2::ZERO);
      }
    }
  } else if (row) {
    // The false marks a box that was waited for; diamondOpen passes true. A refused reward makes
    // no sound and leaves the slot as drawn.
    if (dao->getTreasureReward(row, false)) {
      SoundService::getInstance()->playEffect("gq_rewards", false);
      initBoxWithIndex(pendingIndex_);
    }
    clearPending();
  }
  setClickEnable(kClickDelay);
}

// Called with the price when the player buys the opening in the prompt. If the reward is refused,
// the same price is added back to the player's diamonds.
void TreasureBoxLayer::diamondOpen(int price) {
  PlayerTreasure* row = slot(pendingIndex_);
  if (!row)
    return;
  if (PlayerTreasureDao::getInstance()->getTreasureReward(row, true)) {
    SoundService::getInstance()->playEffect("gq_rewards", false);
    initBoxWithIndex(pendingIndex_);
  } else {
    LOG_WARNING("treasure boxes: slot %d paid nothing; its %d diamonds are given back",
                row->getId(), price);
    if (!PlayerService::getInstance()->addDiamond(price, true))
      LOG_ERROR("treasure boxes: the %d diamonds given back are not saved", price);
  }
  clearPending();
}

void TreasureBoxLayer::onPlay(engine::Ref* sender, engine::Control::EventType /*event*/) {
  const int index = slotOfSender(sender);
  // beginClick comes second, so a button without a slot row does not touch the click guard.
  if (!slot(index) || !beginClick())
    return;
  report(kVideoAsked);
  engine::RefPtr<TreasureBoxLayer> page(this);
  // The index travels in the callbacks instead of pendingIndex_, which belongs to the other
  // buttons. Both callbacks hold the page, so it stays alive until they are released.
  const bool asked = JniService::playVideo([page, index] { page->answerVideo(index, true); },
                                           [page, index] { page->answerVideo(index, false); });
  if (!asked)
    setClickGuarded(false);  // refused by the platform: the page's buttons work again
}

void TreasureBoxLayer::answerVideo(int index, bool watched) {
  // Lifted before the outcome is looked at, so the buttons work again after a failed video as well
  // as after a watched one.
  setClickGuarded(false);
  if (!watched) {
    report(kVideoFailed);
    return;
  }
  // The row is looked up again by index instead of being kept across the video. The seconds are
  // passed as a negative amount, and the slot is not redrawn here.
  report(kVideoWatched);
  // A refused write is logged by the Dao; the next tick shows whatever the slot holds.
  static_cast<void>(PlayerTreasureDao::getInstance()->addTreasureTime(slot(index), -kVideoSeconds));
}

void TreasureBoxLayer::onRule(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  clickSound();
  if (RuleDialog* rules = RuleDialog::createInstance(EM_RULEDIALOG_TREASURE_BOX)) {
    rules->setName(RuleDialog::kClassName);
    SceneManager::getInstance()->addNodeToScene(RuleDialog::kClassName, rules, engine::Vec2::ZERO);
  }
}

void TreasureBoxLayer::onVip(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  clickSound();
  // The main scene comes back first, so the VIP page is pushed on top of it and leaving that page
  // leads there, not to the boxes. If the page cannot be made, the player stays on the main scene.
  SceneManager::getInstance()->returnToMainScene();
  if (VipLayer* vip = VipLayer::createInstance())
    SceneManager::getInstance()->pushScene(vip);
}
