/*
 * Runs the armory: guns, knives and drones on three tabs, each a grid of WeaponCell cards shown in
 * one shared scroll view. Loading the screen fits the layout and creates the scroll view with one
 * container per tab; only then can initWithType pick a tab, read its items and build its cards on
 * the first visit. Entering the stage blocks clicks until the entry timeline has ended.
 * playTimeLine records the panel's state, from which the back button decides between closing the
 * panel and leaving.
 */
#include "GameUI/Layer/Weapon/WeaponLayer.h"

#include <string>

#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Tips/TopCell.h"
#include "GameUI/Layer/Weapon/WeaponGridLayout.h"
#include "GameUI/Layer/Weapon/WeaponProCell.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Util/RichLabel.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr const char* kWeaponUpdate = "weapon_update";
constexpr const char* kWingmanUpdate = "wingman_update";
constexpr const char* kCheckGuide = "check_guide";
constexpr const char* kCheckFunction = "check_function";
constexpr const char* kTapSound = "zy_button";
constexpr int kSelectedMarkTag = 2;
constexpr float kBandGap = 5.0f;
constexpr float kSideGap = 10.0f;
// Indexed by the timeline numbers from kEntry to kPanelClosed, so the order matters and is not
// that of the names: the second entry is "TL_3", the third "TL_2".
constexpr const char* kTimelines[] = {"TL_1", "TL_3", "TL_2"};

}  // namespace

// These three observers stay for the screen's whole life, so updates arrive even while another
// scene covers it. The one for "check_function" is added in onEnter and lasts only while the
// screen is on stage.
WeaponLayer::WeaponLayer() {
  engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
  centre->addObserver(
      this, [this](engine::Ref* object) { updateWeapon(object); }, kWeaponUpdate, nullptr);
  centre->addObserver(
      this, [this](engine::Ref* object) { updateWingman(object); }, kWingmanUpdate, nullptr);
  centre->addObserver(
      this, [this](engine::Ref* object) { checkGuide(object); }, kCheckGuide, nullptr);
}

// The observers capture a bare this, so a notification after destruction would call into a dead
// object.
WeaponLayer::~WeaponLayer() {
  static_cast<void>(engine::NotificationCenter::getInstance()->removeAllObservers(this));
}

// Binds node names in the screen file to fields and is built once, on the first call. A name must
// match the file's exactly, which is why the code tests many of these fields for null before use.
const WeaponLayer::Members& WeaponLayer::members() {
  static const Members table = {{"gunControl", &WeaponLayer::gunControl_},
                                {"meleeControl", &WeaponLayer::meleeControl_},
                                {"droneControl", &WeaponLayer::droneControl_},
                                {"topNode", &WeaponLayer::topNode_},
                                {"middleNode", &WeaponLayer::middleNode_},
                                {"leftNode", &WeaponLayer::leftNode_},
                                {"rightNode", &WeaponLayer::rightNode_},
                                {"gunImageNode", &WeaponLayer::gunImageNode_},
                                {"bgSprite", &WeaponLayer::bgSprite_},
                                {"weaponNode", &WeaponLayer::weaponNode_},
                                {"itemNode", &WeaponLayer::itemNode_},
                                {"nameNode", &WeaponLayer::nameNode_},
                                {"ratingSprite", &WeaponLayer::ratingSprite_},
                                {"starSprite1", &WeaponLayer::starSprite1_},
                                {"starSprite2", &WeaponLayer::starSprite2_},
                                {"starSprite3", &WeaponLayer::starSprite3_},
                                {"starSprite4", &WeaponLayer::starSprite4_},
                                {"starSprite5", &WeaponLayer::starSprite5_},
                                {"battleSprite", &WeaponLayer::battleSprite_},
                                {"priceNode", &WeaponLayer::priceNode_},
                                {"debrisNode", &WeaponLayer::debrisNode_},
                                {"barSprite", &WeaponLayer::barSprite_},
                                {"barLabel", &WeaponLayer::barLabel_},
                                {"debrisCCB", &WeaponLayer::debrisCCB_},
                                {"debrisControl", &WeaponLayer::debrisControl_},
                                {"equipControl", &WeaponLayer::equipControl_},
                                {"buyControl", &WeaponLayer::buyControl_},
                                {"leftControl", &WeaponLayer::leftControl_},
                                {"rightControl", &WeaponLayer::rightControl_},
                                {"propertiesCell", &WeaponLayer::propertiesCell_},
                                {"topCCB", &WeaponLayer::topCCB_}};
  return table;
}

const WeaponLayer::Selectors& WeaponLayer::selectors() {
  static const Selectors table = {
      {"onGun", &WeaponLayer::onGun},     {"onMelee", &WeaponLayer::onMelee},
      {"onDrone", &WeaponLayer::onDrone}, {"onDebris", &WeaponLayer::onDebris},
      {"onEquip", &WeaponLayer::onEquip}, {"onBuy", &WeaponLayer::onBuy},
      {"onLeft", &WeaponLayer::onLeft},   {"onRight", &WeaponLayer::onRight}};
  return table;
}

std::vector<ScreenLoaderPair> WeaponLayer::screenLoaders() {
  return {TopCell::ownLoader(), EveryDayRewardCell::ownLoader(), WeaponProCell::ownLoader(),
          WeaponCell::ownLoader(), ownLoader()};
}

// The base class's createInstance loads the screen first, since initWithType needs the controls
// and containers that loading sets up. Null means loading failed; otherwise the screen comes back
// with its tab already filled.
WeaponLayer* WeaponLayer::createInstance(int tab, int replaceMode) {
  WeaponLayer* screen = Screen<WeaponLayer>::createInstance();
  if (screen)
    screen->initWithType(tab, replaceMode);
  return screen;
}

// fitBands has to run before the scroll view is made, because the view takes the size that
// fitBands gives weaponNode_. Without weaponNode_ neither the scroll view nor the containers
// exist, and initWithType then stops at its scrollView_ test.
void WeaponLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName(kClassName);  // the scene's layer is found by its class name
  fitBands();
  addSwipeListener();
  if (topCCB_) {
    topCCB_->initTitle(TOPCELL_TITLE_WEAPON);
    topCCB_->setBackCallback([this] { backCallback(); });
  }
  if (barSprite_) {
    bar_ = UiService::getInstance()->createProgressTimerWithCCBSprite(
        barSprite_.get(), engine::ProgressTimer::Type::BAR, engine::Vec2(0.0f, 0.0f),
        engine::Vec2(1.0f, 0.0f), 0.0f);
  }
  nameLabel_ = RichLabel::create("");
  if (nameLabel_ && nameNode_) {
    nameLabel_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    nameNode_->addChild(nameLabel_.get());
  }
  if (!weaponNode_) {
    LOG_WARNING("armory: its file has no \"weaponNode\"; no grid");
    return;
  }
  scrollView_ = engine::ScrollView::create(weaponNode_->getContentSize());
  scrollView_->setDirection(engine::ScrollView::Direction::VERTICAL);
  weaponNode_->addChild(scrollView_.get());
  // One container per tab, held by the screen itself, so a tab's cards survive while another tab's
  // container is in the scroll view.
  for (engine::RefPtr<engine::Node>& container : containers_) container = engine::Node::create();
}

// Scales the bands to the window, then gives the grid the room under the top bar and right of the
// left band. If one of the four nodes needed for this is missing, the positions from the screen
// file stay.
void WeaponLayer::fitBands() {
  UiService* ui = UiService::getInstance();
  for (engine::Node* band :
       {middleNode_.get(), leftNode_.get(), rightNode_.get(), gunImageNode_.get()}) {
    ui->nodeScaleAdjust(band, true);
  }
  ui->nodeScaleAdjust(bgSprite_.get(), false);
  ui->nodeScaleAdjustWithWidth(topNode_.get());
  if (!topNode_ || !leftNode_ || !middleNode_ || !weaponNode_)
    return;
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  // Height left under the top bar, in window units: a window 640 high with a bar 100 high at scale
  // 0.8 leaves 560.
  const float height = window.height - topNode_->getContentSize().height * topNode_->getScaleY();
  leftNode_->setPosition(engine::Vec2(leftNode_->getPositionX(), height));
  ui->nodeScaleAdjustWithCustom(
      leftNode_.get(), 0.0f, height - leftNode_->getContentSize().height * leftNode_->getScaleY(),
      true);
  // Read only after the last scaling of leftNode_, because the band's width on screen depends on
  // its final scale.
  const float left = leftNode_->getContentSize().width * leftNode_->getScaleX() + kBandGap;
  const float scaleX = middleNode_->getScaleX();
  const float scaleY = middleNode_->getScaleY();
  // Dividing by the scale of middleNode_ turns window units into that node's own. With left 200
  // and scale 0.8, x becomes 250, which shows at 200 on screen; a window 1136 wide gives a grid
  // (1136 - 200 - 10) / 0.8 = 1157.5 wide.
  weaponNode_->setPosition(engine::Vec2(left / scaleX, height / scaleY));
  weaponNode_->setContentSize(
      engine::Size((window.width - left - kSideGap) / scaleX, height / scaleY));
}

void WeaponLayer::addSwipeListener() {
  static_cast<void>(SwipeTracker::listen(
      this, true,
      [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); },
      [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); },
      [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); }));
}

// Clicks are blocked here and freed in completedAnimationSequenceNamed when the entry timeline
// ends.
void WeaponLayer::onEnter() {
  CCBLayer::onEnter();
  setClickGuarded(true);
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref* object) { checkFunction(object); }, kCheckFunction, nullptr);
  // Called directly once, to catch up on any notification sent while the screen was off stage and
  // not observing.
  checkFunction(nullptr);
  // The delegate must be set before the timeline starts, as its end is what releases the click
  // guard.
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
  playTimeLine(kEntry);
  JniService::onUMPage(true, kPage);
  // The trace line the host's tours follow screens by.
  engine::log("screen: %s opened (tab %d, replace mode %d)", kClassName, tab_, replaceMode_);
}

// Undoes what onEnter set up. Clearing the delegate keeps the animation manager from reporting to
// a screen that is off stage.
void WeaponLayer::onExit() {
  CCBLayer::onExit();
  engine::NotificationCenter::getInstance()->removeObserver(this, kCheckFunction);
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
  JniService::onUMPage(false, kPage);
}

// Only the end of the entry timeline matters; the panel's timelines return early. The guard is
// released before the tutorial check, so a step that starts there finds the screen ready for taps.
void WeaponLayer::completedAnimationSequenceNamed(const char* name) {
  if (std::string(name) != kTimelines[kEntry])
    return;
  setClickGuarded(false);
  checkGuide(nullptr);
}

// The range test protects the kTimelines lookup. panelState_ is recorded even without an animation
// manager, because backCallback depends on it; playing the entry again on re-entering also resets
// it from an open panel.
void WeaponLayer::playTimeLine(int timeline) {
  if (timeline < kEntry || timeline > kPanelClosed)
    return;
  panelState_ = timeline;
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(kTimelines[timeline]);
}

// A replace mode serves a single slot, so the tabs are hidden to keep the player in its list.
// Going back to 0 does not show them again.
void WeaponLayer::setReplaceMode(int replaceMode) {
  if (replaceMode == replaceMode_)
    return;
  replaceMode_ = replaceMode;
  if (replaceMode_ == 0)
    return;
  for (engine::Node* tab : {gunControl_.get(), meleeControl_.get(), droneControl_.get()})
    show(tab, false);
}

// An unknown tab number is treated as the gun tab. The item list is read afresh on each call, but
// the cards are built only while the tab's container is empty, so they keep the kind they got the
// first time.
void WeaponLayer::initWithType(int tab, int replaceMode) {
  setReplaceMode(replaceMode);
  engine::ControlButton* button = nullptr;
  int defaultKind = WeaponCell::kGridGun;
  switch (tab) {
    case kKnifeTab:
      button = meleeControl_.get();
      items_ = WeaponsDao::getInstance()->findAllPlayerKnife(true);
      defaultKind = WeaponCell::kGridKnife;
      break;
    case kDroneTab:
      button = droneControl_.get();
      items_ = WingmanDao::getInstance()->findAllKindOfWingman();
      defaultKind = WeaponCell::kGridDrone;
      break;
    default:
      tab = kGunTab;
      button = gunControl_.get();
      items_ = WeaponsDao::getInstance()->findAllPlayerGun(true);
      break;
  }
  tab_ = tab;
  index_ = 0;
  markTab(button);
  if (!scrollView_)
    return;
  // Tabs are numbered from 1 and containers from 0; the default branch above has already replaced
  // any number out of range.
  engine::Node* container = containers_[tab - 1].get();
  scrollView_->setContainer(container);
  // A replace mode overrides the tab's own kind: mode 4 builds cards that equip into the second
  // gun slot, mode 0 on this tab builds cards that report the click.
  if (container->getChildrenCount() == 0)
    buildGrid(container, replaceMode_ != 0 ? replaceMode_ : defaultKind);
  scrollView_->setContainerSize(container->getContentSize());
  // Brings the top of the list into view. With a view 500 high, a container of 800 gets the offset
  // -300, and one of 300 gets +200, which puts it against the upper edge.
  scrollView_->setContentOffset(
      engine::Vec2(0.0f, scrollView_->getViewSize().height - container->getContentSize().height));
}

// The current tab's button is disabled so that it cannot be chosen again. If that button is
// missing, marked is null: the others stay enabled and no mark shows.
void WeaponLayer::markTab(engine::ControlButton* marked) {
  for (engine::ControlButton* button :
       {gunControl_.get(), meleeControl_.get(), droneControl_.get()}) {
    if (!button)
      continue;
    button->setEnabled(button != marked);
    if (engine::Node* mark = button->getChildByTag(kSelectedMarkTag))
      mark->setVisible(button == marked);
  }
}

// Works in two passes, because the layout needs the card size, known only once a card exists. If a
// card cannot be created it returns before adding any, so the container stays empty and the next
// visit to the tab tries again.
void WeaponLayer::buildGrid(engine::Node* container, int kind) {
  const int count = static_cast<int>(items_.size());
  std::vector<engine::RefPtr<WeaponCell>> cells;
  for (int position = 0; position < count; ++position) {
    WeaponCell* cell = WeaponCell::createInstance();
    if (!cell)
      return;  // logged by createInstance
    // The layout's positions are top-left corners, so the anchor goes there and must count for
    // positioning.
    cell->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    cell->ignoreAnchorPointForPosition(false);
    cell->initView(items_.at(position));
    cell->setScrollView(scrollView_.get());
    cell->setTag(position + 1);
    // Earlier cards lie above later ones: four cards get the orders 3, 2, 1, 0. Tags start at 1.
    cell->setLocalZOrder(count - 1 - position);
    cell->setClickCallback([this](engine::Ref* item) { clickWeaponCell(item); });
    cell->setWeaponCellType(kind);
    cells.emplace_back(cell);
  }
  const engine::Size cellSize = cells.empty() ? engine::Size() : cells.front()->getContentSize();
  const WeaponGridLayout layout =
      WeaponGridLayout::place(count, cellSize, weaponNode_->getContentSize().width);
  for (int position = 0; position < count; ++position) {
    cells[position]->setPosition(layout.positions[position]);
    cells[position]->setScale(layout.scale);
    container->addChild(cells[position].get());
  }
  container->setContentSize(engine::Size(scrollView_->getViewSize().width, layout.height));
}

// The buy hint of the tab being left is cleared before the switch. Mode 0 is passed because the
// tab buttons are hidden in replace mode.
void WeaponLayer::changeTab(int tab) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  if (tab != tab_)
    clearBuyHint(tab_);
  initWithType(tab, 0);
  setClickEnable(kClickDelay);
}

// Called when a tab is left for another and when the whole screen is left, so a hint goes away
// once its tab has been seen.
void WeaponLayer::clearBuyHint(int tab) {
  if (tab == kGunTab)
    WeaponsDao::getInstance()->setIsBuyGunTipsShow(false);
  else if (tab == kKnifeTab)
    WeaponsDao::getInstance()->setIsBuyKnifeTipsShow(false);
  else if (tab == kDroneTab)
    WingmanDao::getInstance()->setIsBuyWingmanTipsShow(false);
}

void WeaponLayer::onGun(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  changeTab(kGunTab);
}

void WeaponLayer::onMelee(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  changeTab(kKnifeTab);
}

// The first press closes an open panel, the next leaves the armory. While the screen stays, the
// top bar's clicks have to be enabled again for that second press.
void WeaponLayer::backCallback() {
  if (panelState_ == kPanelOpen) {
    playTimeLine(kPanelClosed);
    if (topCCB_)
      topCCB_->setClickEnable();
    return;
  }
  clearBuyHint(tab_);
  SceneManager::getInstance()->popScene();
}

void WeaponLayer::checkPower() {
  GameService::getInstance()->addZhanLi(0, 0);
}

// Null for a number that is no tab, and also for a valid tab when the screen file had no grid
// node.
engine::Node* WeaponLayer::getContainer(int tab) const {
  return tab >= kGunTab && tab <= kDroneTab ? containers_[tab - 1].get() : nullptr;
}

// A selected gun or knife takes precedence over a wingman; null means nothing is selected.
engine::Ref* WeaponLayer::getSelected() const {
  if (weapon_)
    return weapon_.get();
  return wingman_.get();
}
