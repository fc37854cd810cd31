/*
 * Runs a three-tab screen that shows one page at a time and keeps the others made so far.
 * `createInstance` opens the first page through `initWithType`, and later tab presses arrive there
 * by way of `pressTab`. `tab_` decides which button is disabled, while `pages_` lets a page return
 * with its state. On entering, the marks are refreshed and the opening timeline is played once;
 * its end lets go of the click guard that was set at loading, and until then neither the tabs nor
 * back respond.
 */
#include "GameUI/Layer/Treasure/TreasureLayer.h"

#include "Dao/ActivityRewardDao.h"
#include "Dao/AnalyticsVocabulary.h"
#include "Dao/DictionaryDao.h"
#include "Dao/PlayerTreasureDao.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Treasure/TreasureBoxLayer.h"
#include "GameUI/Layer/Treasure/TreasureDrawLayer.h"
#include "GameUI/Layer/Treasure/WingmanGetLayer.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

const char* const kCheckTips = "check_tips";
const char* const kBoxesClosedText = "not_open8";
const char* const kWingmanOpenKey = "isWingmanOpen";
const char* const kBoxOpenKey = "isBoxOpen";
constexpr float kMessageSeconds = 2.0f;

// The cache name of each tab's page, by tab 1 to 3.
const char* pageName(int tab) {
  // The null for any other number is how `pageFor` and `findPage` recognise an unknown tab, so a
  // new tab needs a name here as well as a case in `makePage`.
  switch (tab) {
    case TreasureLayer::kWingmanTab:
      return "WingmanGetLayer";
    case TreasureLayer::kRouletteTab:
      return "TreasureDrawLayer";
    case TreasureLayer::kBoxTab:
      return "TreasureBoxLayer";
    default:
      return nullptr;
  }
}

// The default makes the box page, which is right only because `pageFor` has already turned away
// numbers without a page name.
engine::Node* makePage(int tab) {
  switch (tab) {
    case TreasureLayer::kWingmanTab:
      return WingmanGetLayer::createInstance();
    case TreasureLayer::kRouletteTab:
      return TreasureDrawLayer::createInstance();
    default:
      return TreasureBoxLayer::createInstance();
  }
}

bool featureOpen(const char* key) {
  return DictionaryDao::getInstance()->findIntValue(key) != 0;
}

}  // namespace

const TreasureLayer::Members& TreasureLayer::members() {
  static const Members table = {{"upNode", &TreasureLayer::upNode_},
                                {"nestedNode", &TreasureLayer::nestedNode_},
                                {"leftNode", &TreasureLayer::leftNode_},
                                {"bjScale9", &TreasureLayer::bjScale9_},
                                {"treasureControl", &TreasureLayer::treasureControl_},
                                {"drawControl", &TreasureLayer::drawControl_},
                                {"boxsControl", &TreasureLayer::boxsControl_},
                                {"topCCB", &TreasureLayer::topCCB_}};
  return table;
}

const TreasureLayer::Selectors& TreasureLayer::selectors() {
  static const Selectors table = {{"onTreasure", &TreasureLayer::onTreasure},
                                  {"onDraw", &TreasureLayer::onDraw},
                                  {"onBoxs", &TreasureLayer::onBoxs}};
  return table;
}

TreasureLayer* TreasureLayer::createInstance(int tab) {
  TreasureLayer* hub = Screen<TreasureLayer>::createInstance();
  if (hub)
    static_cast<void>(hub->initWithType(tab));  // an unknown tab leaves the area empty
  return hub;
}

void TreasureLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName(kClassName);  // the scene's layer is found by its class name
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjust(nestedNode_.get(), true);
  ui->nodeScaleAdjust(leftNode_.get(), true);
  ui->nodeScaleAdjustWithWidth(upNode_.get());
  ui->nodeScaleAdjust(bjScale9_.get(), false);
  if (leftNode_) {
    const float windowHeight = engine::Director::getInstance()->getWinSize().height;
    // Read after the scaling above, since the header's scaled height sets where the column goes.
    // With a window 1000 high, a header of 100 and a column of 700 (both at scale 1), the column
    // is placed at 900 and the custom adjustment is given 200, the height left over.
    const float top = upNode_ ? upNode_->getContentSize().height * upNode_->getScaleY() : 0.0f;
    const float below = windowHeight - top;
    leftNode_->setPositionY(below);
    ui->nodeScaleAdjustWithCustom(
        leftNode_.get(), 0.0f, below - leftNode_->getContentSize().height * leftNode_->getScaleY(),
        true);
  }
  if (topCCB_) {
    topCCB_->setBackCallback([this] { backCallback(); });
    topCCB_->initTitle(TOPCELL_TITLE_TREASURE);
  }
  // Let go through `setClickEnable`, either when the opening timeline completes or in `runOpening`
  // when there is none.
  setClickGuarded(true);
}

// `tab_` has to be set before `setPageButton`, which compares each button with it. An unknown tab
// is stored too: the old page is taken out, all three buttons become enabled and null is returned.
engine::Node* TreasureLayer::initWithType(int tab) {
  tab_ = tab;
  // Taking the old page out does not destroy it, because `pages_` still holds a reference.
  if (nestedNode_)
    nestedNode_->removeAllChildrenWithCleanup(true);
  setPageButton();
  engine::Node* page = pageFor(tab);
  if (page && nestedNode_)
    nestedNode_->addChild(page);
  return page;
}

engine::Node* TreasureLayer::pageFor(int tab) {
  const char* name = pageName(tab);
  if (!name)
    return nullptr;
  auto cached = pages_.find(name);
  if (cached != pages_.end())
    return cached->second.get();
  // A page that could not be made is not stored, so the next press of its tab tries again.
  engine::Node* page = makePage(tab);
  if (!page) {
    LOG_WARNING("treasure hub: the page %s could not be made", name);
    return nullptr;
  }
  page->setTag(kPageTag);
  // This reference keeps the page alive while another tab is showing and it has no parent.
  pages_.emplace(name, engine::RefPtr<engine::Node>(page));
  return page;
}

// Only looks a page up and never makes one. The name is tested first because a null pointer must
// not be turned into the map's string key.
engine::Node* TreasureLayer::findPage(int tab) const {
  const char* name = pageName(tab);
  auto cached = name ? pages_.find(name) : pages_.end();
  return cached != pages_.end() ? cached->second.get() : nullptr;
}

void TreasureLayer::setPageButton() {
  // The order must follow the tab constants: tab 1 reads index 0 and tab 3 reads index 2.
  const std::array<engine::ControlButton*, 3> buttons = {treasureControl_.get(), drawControl_.get(),
                                                         boxsControl_.get()};
  for (int tab = kWingmanTab; tab <= kBoxTab; ++tab) {
    if (engine::ControlButton* button = buttons[tab - kWingmanTab])
      button->setEnabled(tab != tab_);
  }
}

// A button that was not bound or has no child with the tag is passed over, so callers need not
// test for either.
void TreasureLayer::showMark(engine::ControlButton* button, int tag, bool shown) {
  engine::Node* mark = button ? button->getChildByTag(tag) : nullptr;
  if (mark)
    mark->setVisible(shown);
}

void TreasureLayer::checkTips() {
  showMark(treasureControl_.get(), kRedDotTag,
           PlayerService::getInstance()->isGetWingmanFreeEnable());
  showMark(drawControl_.get(), kRedDotTag,
           ActivityRewardDao::getInstance()->isRouletteActivityCanReward());
  showMark(boxsControl_.get(), kRedDotTag,
           PlayerTreasureDao::getInstance()->isShowTreasureTips(nullptr));
}

// `onEnter` calls this but the "check_tips" observer does not, so that notification refreshes the
// red dots and leaves the locks as they were.
void TreasureLayer::checkFunction() {
  const bool wingmanOpen = featureOpen(kWingmanOpenKey);
  showMark(treasureControl_.get(), kLockTag, !wingmanOpen);
  showMark(drawControl_.get(), kLockTag, !wingmanOpen);
  showMark(boxsControl_.get(), kLockTag, !featureOpen(kBoxOpenKey));
}

// The roulette is asked as well as the guard because a switch takes its page out with cleanup,
// which would stop the timers of a spin under way.
void TreasureLayer::pressTab(int tab) {
  if (isClickGuarded() || TreasureDrawLayer::getIsRunning())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  static_cast<void>(initWithType(tab));  // the page is in "nestedNode" already
}

void TreasureLayer::onTreasure(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  pressTab(kWingmanTab);
}

void TreasureLayer::onDraw(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  pressTab(kRouletteTab);
}

// The guard and the roulette are tested here before `pressTab` tests them again, so that the
// locked message does not appear during the opening or a spin either. Whether the tab is locked is
// read from the sign `checkFunction` set, not from the dictionary; a button without the sign
// counts as open.
void TreasureLayer::onBoxs(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded() || TreasureDrawLayer::getIsRunning())
    return;
  engine::Node* lock = boxsControl_ ? boxsControl_->getChildByTag(kLockTag) : nullptr;
  if (lock && lock->isVisible()) {
    if (PopUpDialog* popUp = PopUpDialog::getInstance()) {
      popUp->showMessage(LanguageService::getInstance()->getInternationString(kBoxesClosedText), {},
                         kMessageSeconds, 0.0f, false, true, engine::Color3B::WHITE);
    }
    return;
  }
  pressTab(kBoxTab);
}

// The tab is compared too, because a box page that is no longer showing stays in `pages_` and its
// guard must not hold back the other tabs. A page not yet made casts to null and answers false.
bool TreasureLayer::boxActionUnderWay() const {
  auto* boxes = dynamic_cast<CCBLayer*>(findPage(kBoxTab));
  return tab_ == kBoxTab && boxes && boxes->isClickGuarded();
}

void TreasureLayer::backCallback() {
  if (isClickGuarded() || TreasureDrawLayer::getIsRunning()) {
    if (topCCB_)
      topCCB_->setClickEnable();  // so that back can be pressed again later
    return;
  }
  if (boxActionUnderWay())
    return;
  // Set before the pop, so that a second press while the scene is leaving does not pop another
  // one.
  setClickGuarded(true);
  SceneManager::getInstance()->popScene();
}

// With the timeline present, the guard is let go only by `completedAnimationSequenceNamed`, so
// this object must already be the manager's delegate.
void TreasureLayer::runOpening() {
  engine::CCBAnimationManager* manager = getCCBAnimationManager();
  if (!manager || !manager->hasSequence(kOpeningTimeline)) {
    LOG_WARNING("treasure hub: its file has no \"%s\" timeline; the buttons are freed at once",
                kOpeningTimeline);
    setClickEnable(kClickDelay);
    return;
  }
  manager->runAnimationsForSequenceNamed(kOpeningTimeline);
}

// Ends of other timelines are ignored. The guide check waits for the opening to end and runs only
// if the lottery is the page then showing.
void TreasureLayer::completedAnimationSequenceNamed(const char* name) {
  if (std::string(name) != kOpeningTimeline)
    return;
  if (tab_ == kWingmanTab && nestedNode_) {
    if (auto* lottery = dynamic_cast<WingmanGetLayer*>(nestedNode_->getChildByTag(kPageTag)))
      lottery->checkGuide();
  }
  setClickEnable(kClickDelay);
}

void TreasureLayer::onEnter() {
  CCBLayer::onEnter();
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref* /*object*/) { checkTips(); }, kCheckTips, nullptr);
  // Must come before `runOpening`, or the end of the timeline would not be reported and the
  // buttons would stay guarded.
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
  checkTips();
  checkFunction();
  // The hub enters again when a scene pushed over it is popped; the flag keeps the opening from
  // playing a second time.
  if (!opened_) {
    opened_ = true;
    runOpening();
  }
  JniService::onUMPage(true, analytics_page::kTreasure);
  // The trace line the host's tours follow screens by.
  engine::log("screen: %s opened (tab %d)", kClassName, tab_);
}

// Undoes what `onEnter` registered: the observer's callback captures this object, and the manager
// would otherwise keep it as delegate outside the scene. The next entry sets both again.
void TreasureLayer::onExit() {
  CCBLayer::onExit();
  engine::NotificationCenter::getInstance()->removeObserver(this, kCheckTips);
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
  JniService::onUMPage(false, analytics_page::kTreasure);
}
