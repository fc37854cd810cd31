// The preparation screen's file, layout, entry and exit, and the equip message.
#include "GameUI/Layer/Battle/ReadyLayer.h"

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Guide/GuideDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Sprite/Wingman/WingmanBase.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/UiService.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/ParticleSystemQuad.h"

namespace {

constexpr const char* kPage = analytics_page::kReady;
constexpr const char* kIntoTimeline = "tlInto";
constexpr const char* kUpdateDiamondGold = "update_diamond_gold";
constexpr const char* kCheckFunction = "check_function";
constexpr const char* kWingmanUpdate = "wingman_update";
// Names removed when the screen leaves the scene. They must match the ones registered in
// observeWhileShown: a name added there but not here would keep its callback, which captures this
// screen, registered after the exit.
constexpr const char* kWhileShown[] = {kUpdateDiamondGold, kCheckFunction, kWingmanUpdate};
constexpr int kTopBarZOrder = 101;
constexpr int kDamageOutlineWidth = 2;
// The power digits: cells of 17 x 25 from "0".
constexpr int kPowerDigitWidth = 17;
constexpr int kPowerDigitHeight = 25;

}  // namespace

// The listener is registered in the constructor, not on entry, so an equip made while another
// screen covers this one is still heard. The text is only stored here; onEnter schedules showing
// it.
ReadyLayer::ReadyLayer() {
  // The event's user data is the message text (a std::string) the equipping screen shows.
  equipListener_ = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      kEquippedEvent, [this](engine::EventCustom* event) {
        // An event without user data leaves the stored text as it was. A second event before the
        // next entry overwrites the first, so only the latest text is shown.
        if (const auto* text = static_cast<const std::string*>(event->getUserData()))
          equipMessage_ = *text;
      });
}

// The listener's callback captures this object, so it has to be unregistered before the memory
// goes away; otherwise the next event would write into a destroyed screen.
ReadyLayer::~ReadyLayer() {
  if (equipListener_)
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(equipListener_);
}

// The kind is set after the file has been read, because setLayerType needs the bound start button
// to attach the pointing hand. Null is returned before any of that when the screen could not be
// made.
ReadyLayer* ReadyLayer::createInstance(int kind) {
  ReadyLayer* screen = Screen<ReadyLayer>::createInstance();
  if (!screen)
    return nullptr;
  screen->setName(kScreenName);
  screen->setLayerType(kind);
  return screen;
}

// Ties the names used in the screen file to the fields. The table holds member pointers, not
// addresses, so one static copy built on first use serves each instance. A renamed node must be
// renamed here too.
const ReadyLayer::Members& ReadyLayer::members() {
  static const Members table = {{"upNode", &ReadyLayer::upNode_},
                                {"leftNode1", &ReadyLayer::leftNode1_},
                                {"leftNode2", &ReadyLayer::leftNode2_},
                                {"rightNode1", &ReadyLayer::rightNode1_},
                                {"rightNode2", &ReadyLayer::rightNode2_},
                                {"bjScale9", &ReadyLayer::bjScale9_},
                                {"diamondsLabel", &ReadyLayer::diamondsLabel_},
                                {"moneyLabel", &ReadyLayer::moneyLabel_},
                                {"weaponNode", &ReadyLayer::weaponNode_},
                                {"hero_gradeSprite", &ReadyLayer::heroGradeSprite_},
                                {"nameSprite1", &ReadyLayer::nameSprite1_},
                                {"hero_starNode", &ReadyLayer::heroStarNode_},
                                {"hero_replaceControl", &ReadyLayer::heroReplaceControl_},
                                {"allocationControl", &ReadyLayer::allocationControl_},
                                {"battleControl", &ReadyLayer::battleControl_},
                                {"moneyControl", &ReadyLayer::moneyControl_},
                                {"diamondsControl", &ReadyLayer::diamondsControl_},
                                {"returnControl", &ReadyLayer::returnControl_},
                                {"wingman_mallControl", &ReadyLayer::wingmanMallControl_},
                                {"hide_1Node", &ReadyLayer::hide1Node_},
                                {"hide_2Node", &ReadyLayer::hide2Node_},
                                {"Not_equipped_1Sprite", &ReadyLayer::notEquipped1Sprite_},
                                {"Not_equipped_2Sprite", &ReadyLayer::notEquipped2Sprite_},
                                {"heroImageNode", &ReadyLayer::heroImageNode_},
                                {"powerNode", &ReadyLayer::powerNode_},
                                {"moneySprite", &ReadyLayer::moneySprite_},
                                {"diamondsSprite", &ReadyLayer::diamondsSprite_},
                                {"unlockColor", &ReadyLayer::unlockColor_},
                                {"marketNode", &ReadyLayer::marketNode_}};
  return table;
}

// Ties the handler names used in the screen file to the methods, under the same rule as the
// members: the strings have to stay equal to those in the file.
const ReadyLayer::Selectors& ReadyLayer::selectors() {
  static const Selectors table = {
      {"onReturn", &ReadyLayer::onReturn},         {"onBattle", &ReadyLayer::onBattle},
      {"onAllocation", &ReadyLayer::onAllocation}, {"onSkin", &ReadyLayer::onSkin},
      {"onStrengthen", &ReadyLayer::onStrengthen}, {"onReplace", &ReadyLayer::onReplace},
      {"onMoney", &ReadyLayer::onMoney},           {"onDiamonds", &ReadyLayer::onDiamonds}};
  return table;
}

// Stores the kind for the start button to act on later. Only the story kind goes further, and
// without a start button there is nothing to point at.
void ReadyLayer::setLayerType(int kind) {
  kind_ = kind;
  if (kind != READYLAYER_STORY || !battleControl_)
    return;
  // The hand becomes a child of the button and so inherits the column's scale. The inverse is
  // passed to cancel it: a column scaled to 0.8 gives 1 / 0.8 = 1.25. A scale of 0 falls back to 1
  // to avoid a division by zero.
  const float scale = rightNode2_ ? rightNode2_->getScaleX() : 1.0f;
  if (!GuideDialog::addGuideDialogToNode(battleControl_.get(), scale != 0.0f ? 1.0f / scale : 1.0f))
    LOG_WARNING("preparation: the start button gets no pointing hand");
}

// One-time set-up once the file's nodes are bound. Data that can change between visits is not
// filled in here but in onEnter, which runs again on each return to the screen.
void ReadyLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  layOut();
  UiService* ui = UiService::getInstance();
  ui->addGoldDiamondLight(moneySprite_.get(), diamondsSprite_.get());
  if (upNode_)
    upNode_->setLocalZOrder(kTopBarZOrder);
  for (engine::ControlButton* button :
       {heroReplaceControl_.get(), allocationControl_.get(), battleControl_.get()}) {
    ui->setLabelOutLine(button);
  }
  decorateSlots();
  addPowerAndMarket();
}

// Scales the blocks to the window first, then places the side columns. The order matters because
// the positions are computed from the scaled heights.
void ReadyLayer::layOut() {
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjustWithWidth(upNode_.get());
  for (engine::Node* side :
       {leftNode1_.get(), leftNode2_.get(), rightNode1_.get(), rightNode2_.get()}) {
    ui->nodeScaleAdjust(side, true);
  }
  ui->nodeScaleAdjustWithHeight(heroImageNode_.get());
  ui->nodeScaleAdjust(bjScale9_.get(), false);
  const float windowHeight = engine::Director::getInstance()->getWinSize().height;
  // Height the top bar really takes on screen, its own height times its scale; 0 when the bar is
  // absent, so the left column then starts at the window's top edge.
  const float top = upNode_ ? upNode_->getContentSize().height * upNode_->getScaleY() : 0.0f;
  if (leftNode1_)
    leftNode1_->setPositionY(windowHeight - top);
  if (rightNode1_) {
    const float bottom =
        rightNode2_ ? rightNode2_->getContentSize().height * rightNode2_->getScaleY() : 0.0f;
    // Centres the upper right block between the top bar and the lower right block. With a window
    // 640 high, a top bar of 80 and a lower block of 100, this gives (640 - 80 - 100) * 0.5 + 100
    // = 330, the middle of the span from 100 to 560.
    rightNode1_->setPositionY((windowHeight - top - bottom) * 0.5f + bottom);
  }
}

// Walks the slot tags 1 to 4, which relies on the slot constants being consecutive. A slot missing
// from the file is skipped, and the others are still styled.
void ReadyLayer::decorateSlots() {
  UiService* ui = UiService::getInstance();
  for (int tag = kFirstGunSlot; tag <= kKnifeSlot; ++tag) {
    engine::Node* slotNode = slot(tag);
    if (!slotNode)
      continue;
    for (int button : {kDetailsButtonTag, kEquipButtonTag})
      ui->setLabelOutLine(dynamic_cast<engine::ControlButton*>(slotNode->getChildByTag(button)));
    if (engine::ParticleSystemQuad* particle = slotParticle(tag)) {
      // The reset rewinds the emitter and drops its live particles, but also makes it active, so
      // the stop has to come second. The effect then stays dark until it is started again.
      particle->resetSystem();
      particle->stopSystem();
    }
    engine::Node* panel = slotPanel(tag);
    // The damage text may sit in the slot's details panel rather than in the slot itself, so it is
    // looked up through slotPanel. A missing panel or a child of another type is passed over.
    if (auto* damage =
            dynamic_cast<engine::Label*>(panel ? panel->getChildByTag(kDamageTag) : nullptr)) {
      damage->setTextColor(engine::Color4B(0, 0, 0, 255));
      damage->enableOutline(engine::Color4B(255, 255, 255, 255), kDamageOutlineWidth);
    }
  }
}

void ReadyLayer::addPowerAndMarket() {
  const std::string digits = DictionaryDao::getInstance()->findInfoPathValue("POWER_NUM_FILE_1");
  // The atlas maps characters to cells counted from '0', so only digits can be shown. In a one-row
  // picture the digit 7 is the eighth cell, starting at x = 7 * 17 = 119.
  powerLabel_ = engine::LabelAtlas::create("0", digits, kPowerDigitWidth, kPowerDigitHeight, '0');
  if (powerLabel_ && powerNode_) {
    // Anchored at the left edge and the vertical middle, so a longer number grows to the right and
    // its start does not move.
    powerLabel_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    powerNode_->addChild(powerLabel_.get());
  }
  marketCell_ = MarketCell::createInstance();
  if (!marketCell_ || !marketNode_) {
    LOG_WARNING("preparation: the currency strip is not shown");
    return;
  }
  marketCell_->setUpNodeBtn(moneyControl_.get(), diamondsControl_.get(), returnControl_.get(),
                            nullptr, nullptr, nullptr, this);
  marketNode_->addChild(marketCell_.get());
}

// Runs on each entry, also when a screen pushed on top is closed. Observers are absent while the
// screen is away, so gold, loadout and skin are all read afresh here rather than trusted from the
// last visit.
void ReadyLayer::onEnter() {
  CCBLayer::onEnter();
  // A button that pushed another screen leaves the guard set on purpose; this is where it is
  // released, so without it the buttons would stay dead after coming back.
  setClickGuarded(false);
  observeWhileShown();
  updateGoldAndDiamond();
  initWithData();
  initEquipSkin();
  if (engine::CCBAnimationManager* timelines = getCCBAnimationManager())
    timelines->runAnimationsForSequenceNamed(kIntoTimeline);
  if (!equipMessage_.empty()) {
    runAction(engine::Sequence::create(engine::DelayTime::create(kEquipMessageDelay),
                                       engine::CallFunc::create([this] { showEquipMessage(); })));
  }
  checkFunction();
  JniService::onUMPage(true, kPage);
  engine::log("preparation: the screen of kind %d is shown", kind_);
}

void ReadyLayer::onExit() {
  CCBLayer::onExit();
  stopObservingWhileShown();
  JniService::onUMPage(false, kPage);
}

// Clears the text last, after the popup has used it. If two delayed calls are queued by quick
// re-entries, the second finds it empty and does nothing. The power check runs even when no popup
// is available.
void ReadyLayer::showEquipMessage() {
  if (equipMessage_.empty())
    return;
  if (PopUpDialog* toast = PopUpDialog::getInstance())
    toast->showMessage(equipMessage_);
  // The equip may have raised the player's power: the power-up popup when it did.
  GameService::getInstance()->addZhanLi(0, false);
  equipMessage_.clear();
}

void ReadyLayer::observeWhileShown() {
  auto* center = engine::NotificationCenter::getInstance();
  center->addObserver(
      this, [this](engine::Ref*) { updateGoldAndDiamond(); }, kUpdateDiamondGold, nullptr);
  center->addObserver(
      this, [this](engine::Ref*) { checkFunction(); }, kCheckFunction, nullptr);
  center->addObserver(
      this, [this](engine::Ref*) { initWithData(); }, kWingmanUpdate, nullptr);
}

// Undoes observeWhileShown, so that each entry adds the observers once and they do not pile up
// over repeated visits.
void ReadyLayer::stopObservingWhileShown() {
  auto* center = engine::NotificationCenter::getInstance();
  for (const char* name : kWhileShown) center->removeObserver(this, name);
}
