/*
 * Sets the item details page up when its screen file has loaded, and undoes that as it leaves the
 * scene and is destroyed. Two static tables tie names in the screen file to members and tap
 * handlers. Loading then guards clicks, fits the bands to the screen and builds the parts the file
 * lacks. Entering the scene subscribes to the notifications and plays the timeline of the item's
 * kind, and the end of that timeline lifts the click guard. The item should therefore be given
 * through initView before the page enters, because without a kind no timeline plays and the guard
 * is lifted at once.
 */
#include "GameUI/Layer/Weapon/Weapon_detailsLayer.h"

#include <cstring>
#include <string>

#include "Dao/PayInfoDao.h"
#include "GameUI/Layer/Tips/MarketCell.h"
#include "GameUI/Layer/Tips/TipsPoint.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Util/MultiColorLabel.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr const char* kPiecesBar = "ui/wuqi/wuqi_suipianjindutiao_2.png";
// Looked up among the children of partsNode_; makeParts hangs the pieces bar on the node with this
// tag.
constexpr int kPiecesBarHolderTag = 3;
// One above kDialogZOrder (100), so the top band is drawn over a child dialog that is its sibling.
constexpr int kUpNodeZOrder = 101;
constexpr float kGetWayFontSize = 38.0f;
const engine::Color3B kGetWayColour(0, 252, 255);
// The order matters: playKindTimeline picks by position, 0 for a gun, 1 for a knife, 2 for a
// wingman and 3 for a skin. completedAnimationSequenceNamed compares against the same names.
constexpr const char* kTimelines[] = {"tlGun", "tlCombat", "tlWingman", "tlhero"};
constexpr int kKnifeType = 3;
// These names share one handler, updateCallback, so a change to any kind of item refreshes the
// page in the same way.
constexpr const char* kUpdates[] = {"weapon_update", "wingman_update", "skin_update",
                                    "update_piece"};

}  // namespace

Weapon_detailsLayer::Weapon_detailsLayer() = default;

Weapon_detailsLayer::~Weapon_detailsLayer() {
  // The observers are lambdas holding a bare pointer to this page, so none may stay registered
  // once it is gone.
  static_cast<void>(engine::NotificationCenter::getInstance()->removeAllObservers(this));
  // The page's own parts of the close callbacks no longer run; the stack entries of the dialogs
  // still open go now, while the buttons they show again are there.
  alive_.reset();
  // The close callback is emptied before the pop step runs, so a dialog going down with the page
  // cannot call back into it. forgetChildDialog is reached only from that callback, so nothing
  // erases from the list during this loop. The buttons are members and are released only after
  // this body ends.
  for (auto& [dialog, popStep] : openDialogs_) {
    dialog->setCloseCallback({});
    popStep();
  }
}

// Maps each name in the screen file to the member that receives the node. The keys must match the
// file's spelling, which can differ from the member's: "hurt_1Label" fills hurt1Label_. The table
// is a local static, built on the first call and shared by all pages.
const Weapon_detailsLayer::Members& Weapon_detailsLayer::members() {
  using L = Weapon_detailsLayer;
  static const Members table = {{"upNode", &L::upNode_},
                                {"leftNode", &L::leftNode_},
                                {"rightNode", &L::rightNode_},
                                {"middleNode", &L::middleNode_},
                                {"nameLabel", &L::nameLabel_},
                                {"levelLabel", &L::levelLabel_},
                                {"moneyLabel", &L::moneyLabel_},
                                {"diamondsLabel", &L::diamondsLabel_},
                                {"moneySprite", &L::moneySprite_},
                                {"diamondsSprite", &L::diamondsSprite_},
                                {"gradeSprite", &L::gradeSprite_},
                                {"weaponNode", &L::weaponNode_},
                                {"heroImageNode", &L::heroImageNode_},
                                {"starNode", &L::starNode_},
                                {"attributeNode", &L::attributeNode_},
                                {"hurt_1Label", &L::hurt1Label_},
                                {"hurt_2Label", &L::hurt2Label_},
                                {"hurt_3Label", &L::hurt3Label_},
                                {"hurtTypeLabel", &L::hurtTypeLabel_},
                                {"speedLabel", &L::speedLabel_},
                                {"bulletLabel", &L::bulletLabel_},
                                {"features_gunNode", &L::featuresGunNode_},
                                {"features_wingmanNode", &L::featuresWingmanNode_},
                                {"attribute_heroNode", &L::attributeHeroNode_},
                                {"partsNode", &L::partsNode_},
                                {"introduceLabel", &L::introduceLabel_},
                                {"strengthenControl", &L::strengthenControl_},
                                {"upgradeControl", &L::upgradeControl_},
                                {"qualityControl", &L::qualityControl_},
                                {"synthesisControl", &L::synthesisControl_},
                                {"buyControl", &L::buyControl_},
                                {"selectedControl", &L::selectedControl_},
                                {"equipControl", &L::equipControl_},
                                {"leftControl", &L::leftControl_},
                                {"rightControl", &L::rightControl_},
                                {"moneyControl", &L::moneyControl_},
                                {"diamondsControl", &L::diamondsControl_},
                                {"returnControl", &L::returnControl_},
                                {"bjScale9", &L::bjScale9_},
                                {"infernalFx", &L::infernalFx_},
                                {"exclusiveNode", &L::exclusiveNode_},
                                {"lockNode", &L::lockNode_},
                                {"lockNameLabel", &L::lockNameLabel_},
                                {"lockPriceLabel", &L::lockPriceLabel_},
                                {"lockPriceTypeSprite", &L::lockPriceTypeSprite_},
                                {"getWayNode", &L::getWayNode_},
                                {"marketNode", &L::marketNode_},
                                {"useSprite", &L::useSprite_},
                                {"watchLabel1", &L::watchLabel1_},
                                {"watchLabel2", &L::watchLabel2_}};
  return table;
}

// Maps the handler names in the screen file to the methods a button calls. A new button needs its
// entry here as well as its method.
const Weapon_detailsLayer::Selectors& Weapon_detailsLayer::selectors() {
  using L = Weapon_detailsLayer;
  static const Selectors table = {{"onMoney", &L::onMoney},
                                  {"onDiamonds", &L::onDiamonds},
                                  {"onReturn", &L::onReturn},
                                  {"onBuy", &L::onBuy},
                                  {"onStrengthen", &L::onStrengthen},
                                  {"onUpgrade", &L::onUpgrade},
                                  {"onQuality", &L::onQuality},
                                  {"onLeft", &L::onLeft},
                                  {"onRight", &L::onRight},
                                  {"onSynthesis", &L::onSynthesis},
                                  {"onSkill", &L::onSkill},
                                  {"onSelected", &L::onSelected},
                                  {"onEquip", &L::onEquip}};
  return table;
}

std::vector<ScreenLoaderPair> Weapon_detailsLayer::screenLoaders() {
  return {TipsPoint::ownLoader(), EveryDayRewardCell::ownLoader(), ownLoader()};
}

// The bound members are used from here on, so this has to follow the binding. Clicks stay guarded
// from this point until the opening timeline ends, or until playKindTimeline finds nothing to
// play.
void Weapon_detailsLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
  setName(kClassName);  // the scene's layer is found by its class name
  setClickGuarded(true);
  fitBands();
  makeParts();
}

void Weapon_detailsLayer::fitBands() {
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjustWithWidth(upNode_.get());
  ui->nodeScaleAdjustWithWidth(middleNode_.get());
  ui->nodeScaleAdjust(leftNode_.get(), true);
  ui->nodeScaleAdjust(rightNode_.get(), true);
  ui->nodeScaleAdjust(bjScale9_.get(), false);
  ui->nodeScaleAdjustWithHeight(heroImageNode_.get());
  if (upNode_)
    upNode_->setLocalZOrder(kUpNodeZOrder);
  ui->addGoldDiamondLight(moneySprite_.get(), diamondsSprite_.get());
  for (engine::ControlButton* button :
       {strengthenControl_.get(), upgradeControl_.get(), qualityControl_.get(),
        synthesisControl_.get(), buyControl_.get(), selectedControl_.get(), equipControl_.get()})
    ui->setLabelOutLine(button);
  // The order counts: the effect is first put back to its start and then stopped, so the page
  // opens with it idle. Reversed, the reset would set it going again.
  if (infernalFx_) {
    infernalFx_->resetSystem();
    infernalFx_->stopSystem();
  }
}

void Weapon_detailsLayer::makeParts() {
  // childOf gives null for a missing parent as well as for a missing child, so a layout without
  // this holder simply gets no bar.
  if (engine::Node* holder = childOf(partsNode_.get(), kPiecesBarHolderTag)) {
    piecesBar_ = engine::ProgressTimer::create(engine::Sprite::create(kPiecesBar));
    if (piecesBar_) {
      piecesBar_->setType(engine::ProgressTimer::Type::BAR);
      // A midpoint at x 0 with a change rate of 1 across and 0 upwards makes the bar grow from its
      // left edge at full height. At 40 percent, the left 40 percent of the sprite shows.
      piecesBar_->setMidpoint(engine::Vec2(0.0f, 0.0f));
      piecesBar_->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
      piecesBar_->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
      holder->addChild(piecesBar_.get());
    }
  }
  if (getWayNode_) {
    // The label takes its width and height from the placeholder node in the layout, so the link
    // text is sized there and not in code.
    const engine::Size size = getWayNode_->getContentSize();
    // The label is reference counted and might be held elsewhere, so its link callback checks this
    // weak reference before it touches the page.
    const std::weak_ptr<bool> alive = alive_;
    getWay_ =
        MultiColorLabel::create("", size.width, size.height, kGetWayColour, "", kGetWayFontSize,
                                [this, alive](int type, const std::string& text) {
                                  if (!alive.expired())
                                    gotoNextLayer(type, text);
                                });
    if (getWay_)
      getWayNode_->addChild(getWay_.get());
  }
  // Kept in a member as well as in the tree, because announce hands it to the top-bar stack for
  // each dialog.
  market_ = MarketCell::createInstance();
  if (market_ && marketNode_) {
    market_->setUpNodeBtn(moneyControl_.get(), diamondsControl_.get(), returnControl_.get(),
                          nullptr, nullptr, nullptr, this);
    marketNode_->addChild(market_.get());
  }
  touches_ = SwipeTracker::listen(
      this, false,
      [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); },
      [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); },
      [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); });
}

// Call this after the screen has loaded: the touch listener is made in makeParts, and before that
// only the flag is kept. onReturn reads the flag to remove the page instead of popping a scene.
void Weapon_detailsLayer::setToNoPush() {
  noPush_ = true;
  if (touches_)
    touches_->setSwallowTouches(true);
}

// Runs on each entry into the scene, not just the first. The currency figures and red dots are
// read again here because their notifications are not observed while the page is out of the scene.
void Weapon_detailsLayer::onEnter() {
  CCBLayer::onEnter();
  addObservers();
  updateGoldAndDiamond();
  checkTips();
  playKindTimeline();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
  // The trace line the host's tours follow screens by.
  engine::log("screen: %s opened (item %d of %d)", kClassName, index_,
              static_cast<int>(items_.size()));
}

// Everything is registered with this page as target, so a single removeAllObservers(this) clears
// it. onExit does so, and without that each new entry would add a second set and run the handlers
// twice.
void Weapon_detailsLayer::addObservers() {
  engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
  centre->addObserver(
      this, [this](engine::Ref*) { updateGoldAndDiamond(); }, "update_diamond_gold", nullptr);
  centre->addObserver(
      this, [this](engine::Ref*) { checkTips(); }, "check_tips", nullptr);
  for (const char* name : kUpdates)
    centre->addObserver(
        this, [this](engine::Ref* object) { updateCallback(object); }, name, nullptr);
}

void Weapon_detailsLayer::onExit() {
  CCBLayer::onExit();
  PayInfoDao::getInstance()->setShowLimitPackage(true);
  static_cast<void>(engine::NotificationCenter::getInstance()->removeAllObservers(this));
  // The manager must not report a finished timeline to a page that has left the scene; onEnter
  // sets the delegate again.
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
}

void Weapon_detailsLayer::playKindTimeline() {
  int timeline = -1;
  // The conditional applies to the whole test: a weapon of type 3 gives 1, while any other type,
  // or no weapon at all, gives 0.
  if (kind_ == Kind::kWeapon)
    timeline = weapon_ && weapon_->getWType() == kKnifeType ? 1 : 0;
  else if (kind_ == Kind::kWingman)
    timeline = 2;
  else if (kind_ == Kind::kSkin)
    timeline = 3;
  engine::CCBAnimationManager* manager = getCCBAnimationManager();
  // With no timeline, no completion will arrive to lift the guard set at loading, so it is lifted
  // here; otherwise the page would ignore taps for good. checkGuide is not run on this path.
  if (timeline < 0 || !manager) {
    setClickGuarded(false);
    return;
  }
  manager->runAnimationsForSequenceNamed(kTimelines[timeline]);
}

// Only the opening timelines count; the end of any other sequence is ignored. The guard is lifted
// before the guide is checked, so the guide starts on a page that takes taps. The name is compared
// with strcmp and must not be null.
void Weapon_detailsLayer::completedAnimationSequenceNamed(const char* name) {
  for (const char* timeline : kTimelines) {
    if (std::strcmp(name, timeline) == 0) {
      setClickGuarded(false);
      checkGuide();
      return;
    }
  }
}

void Weapon_detailsLayer::updateGoldAndDiamond() {
  PlayerService* player = PlayerService::getInstance();
  setLabel(moneyLabel_.get(), std::to_string(player->getMoney()));
  setLabel(diamondsLabel_.get(), std::to_string(player->getDiamond()));
}

void Weapon_detailsLayer::setShown(engine::Node* node, bool visible) {
  if (node)
    node->setVisible(visible);
}

engine::Node* Weapon_detailsLayer::childOf(engine::Node* node, int tag) const {
  return node ? node->getChildByTag(tag) : nullptr;
}

// Takes a plain node so that the result of childOf can be passed straight in. A null node, or one
// that is not a label, fails the cast and is left alone.
void Weapon_detailsLayer::setLabel(engine::Node* node, const std::string& text) const {
  if (auto* label = dynamic_cast<engine::Label*>(node))
    label->setString(text);
}
