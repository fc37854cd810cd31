/*
 * Drives the map screen: a chapter list, the stage cells of the chosen chapter and the ready view,
 * which other game modes use as well. `onNodeLoaded` builds the digits and the list; each
 * `onEnter` then reads the player's progress, selects the focus chapter and stage and plays the
 * timeline of `mode_`. `setMode` stores its values without redrawing, so it has to run before the
 * layer enters a scene. `crossMode_` and `bcrossId_` together name the current chapter:
 * `bcrossId_` counts from 1 in both difficulties, and the hell offset is taken off when progress
 * is read.
 */
#include "GameUI/Layer/Map/MapLayer.h"

#include <string>

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/PlayCrossDao.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/PlayerCross.h"
#include "Service/Game/JniService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

const char* const kSkinUpdate = "skin_update";
const char* const kCheckFunction = "check_function";
const char* const kDigits = "ui/Rank/Rank_Number_2.png";
constexpr int kDigitWidth = 23;
constexpr int kDigitHeight = 32;

}  // namespace

// The keys have to match the node names in the screen file. A node the file lacks leaves its field
// null, which is why the methods check a field before they use it.
const MapLayer::Members& MapLayer::members() {
  static const Members table = {{"bgSprite", &MapLayer::bgSprite_},
                                {"topNode", &MapLayer::topNode_},
                                {"topCCB", &MapLayer::topCCB_},
                                {"leftNode", &MapLayer::leftNode_},
                                {"leftNode2", &MapLayer::leftNode2_},
                                {"leftNode3", &MapLayer::leftNode3_},
                                {"rightNode", &MapLayer::rightNode_},
                                {"rightNode2", &MapLayer::rightNode2_},
                                {"contentNode", &MapLayer::contentNode_},
                                {"topControl", &MapLayer::topControl_},
                                {"downControl", &MapLayer::downControl_},
                                {"checkPointCCB1", &MapLayer::checkPointCCB1_},
                                {"checkPointCCB2", &MapLayer::checkPointCCB2_},
                                {"checkPointCCB3", &MapLayer::checkPointCCB3_},
                                {"checkPointCCB4", &MapLayer::checkPointCCB4_},
                                {"checkPointCCB5", &MapLayer::checkPointCCB5_},
                                {"targetLabel", &MapLayer::targetLabel_},
                                {"powerLabel1", &MapLayer::powerLabel1_},
                                {"powerLabel2", &MapLayer::powerLabel2_},
                                {"recommendLabel", &MapLayer::recommendLabel_},
                                {"modeControl1", &MapLayer::modeControl1_},
                                {"modeControl2", &MapLayer::modeControl2_},
                                {"battleControl", &MapLayer::battleControl_},
                                {"weaponCCB1", &MapLayer::weaponCCB1_},
                                {"weaponCCB2", &MapLayer::weaponCCB2_},
                                {"weaponCCB3", &MapLayer::weaponCCB3_},
                                {"weaponCCB4", &MapLayer::weaponCCB4_},
                                {"lockSprite", &MapLayer::lockSprite_},
                                {"powerNode", &MapLayer::powerNode_},
                                {"powerNode2", &MapLayer::powerNode2_},
                                {"upgradeControl", &MapLayer::upgradeControl_},
                                {"upStarControl", &MapLayer::upStarControl_},
                                {"changeControl", &MapLayer::changeControl_},
                                {"startControl", &MapLayer::startControl_},
                                {"heroImageNode", &MapLayer::heroImageNode_},
                                {"ratingSprite", &MapLayer::ratingSprite_},
                                {"nameLabel", &MapLayer::nameLabel_},
                                {"starSprite1", &MapLayer::starSprite1_},
                                {"starSprite2", &MapLayer::starSprite2_},
                                {"starSprite3", &MapLayer::starSprite3_},
                                {"starSprite4", &MapLayer::starSprite4_},
                                {"starSprite5", &MapLayer::starSprite5_}};
  return table;
}

const MapLayer::Selectors& MapLayer::selectors() {
  static const Selectors table = {
      {"onTop", &MapLayer::onTop},       {"onDown", &MapLayer::onDown},
      {"onMode1", &MapLayer::onMode1},   {"onMode2", &MapLayer::onMode2},
      {"onBattle", &MapLayer::onBattle}, {"onUpgrade", &MapLayer::onUpgrade},
      {"onUpStar", &MapLayer::onUpStar}, {"onChange", &MapLayer::onChange},
      {"onStart", &MapLayer::onStart}};
  return table;
}

// Loaders for the custom classes nested in the map's own file, and for the map itself. `MapCell`
// has no entry because `createScrollView` makes each chapter cell from the cell's own file.
std::vector<ScreenLoaderPair> MapLayer::screenLoaders() {
  return {{TopCell::kClassName, CCBLayerLoader<TopCell>::loader()},
          {MapCheckPointCell::kClassName, CCBLayerLoader<MapCheckPointCell>::loader()},
          {WeaponCell::kClassName, CCBLayerLoader<WeaponCell>::loader()},
          {EveryDayRewardCell::kClassName, CCBLayerLoader<EveryDayRewardCell>::loader()},
          ownLoader()};
}

MapLayer::MapLayer() {
  // The skin service posts "skin_update" while it is first made; made before the observer is,
  // that post cannot call back into a service still being made.
  static_cast<void>(UserSkinService::getInstance());
  // Registered for the layer's whole life, unlike the "check_function" observer, so a skin change
  // still arrives while the layer is off the scene.
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref* object) { updateSkin(object); }, kSkinUpdate, nullptr);
}

MapLayer::~MapLayer() {
  // The observer's lambda holds a bare `this`; left registered, it would be called on a destroyed
  // layer.
  engine::NotificationCenter::getInstance()->removeObserver(this, kSkinUpdate);
}

MapCheckPointCell* MapLayer::checkPointCell(int stage) const {
  const engine::RefPtr<MapCheckPointCell>* cells[kStages] = {
      &checkPointCCB1_, &checkPointCCB2_, &checkPointCCB3_, &checkPointCCB4_, &checkPointCCB5_};
  // Stages count from 1, so stage 1 reads `cells[0]`. A stage outside 1 to `kStages` gives null,
  // and so does a cell the file did not bind; callers have to check.
  return stage >= 1 && stage <= kStages ? cells[stage - 1]->get() : nullptr;
}

WeaponCell* MapLayer::weaponCell(int slot) const {
  const engine::RefPtr<WeaponCell>* cells[kSlots] = {&weaponCCB1_, &weaponCCB2_, &weaponCCB3_,
                                                     &weaponCCB4_};
  return slot >= 1 && slot <= kSlots ? cells[slot - 1]->get() : nullptr;
}

MapCell* MapLayer::chapterCell(int chapter) const {
  engine::Node* container = scrollView_ ? scrollView_->getContainer() : nullptr;
  // Finds the cell by the tag that `createScrollView` gave it. The result is null before the list
  // is built, for an unknown chapter, or if the tagged child is of another class.
  return container ? dynamic_cast<MapCell*>(container->getChildByTag(chapter)) : nullptr;
}

void MapLayer::setMode(EM_MAPLAYER_TIMELINE mode, int value) {
  mode_ = mode;
  // `value` is the diamond price in the two VIP boss modes; the other modes ignore it and leave
  // the old price in place.
  if (mode == EM_MAPLAYER_TIMELINE_VIP_BOSS || mode == EM_MAPLAYER_TIMELINE_VIP_HELL_BOSS)
    costDiamond_ = value;
}

// ---- loading ----

void MapLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName(kClassName);  // the scene's layer is found by its class name
  UiService* ui = UiService::getInstance();
  for (engine::Node* holder : {topNode_.get(), leftNode_.get(), rightNode_.get(), leftNode2_.get(),
                               leftNode3_.get(), rightNode2_.get(), heroImageNode_.get()}) {
    if (holder)
      ui->nodeScaleAdjust(holder, true);
  }
  if (topCCB_) {
    topCCB_->initTitle(TOPCELL_TITLE_MAP);
    topCCB_->setBackCallback([this] { backCallback(); });
  }
  // The image's first cell is the character '0', so a '7' is drawn from its eighth cell of 23 by
  // 32 pixels.
  powerDigits_ = engine::LabelAtlas::create("0", kDigits, kDigitWidth, kDigitHeight, '0');
  recommendDigits_ = engine::LabelAtlas::create("0", kDigits, kDigitWidth, kDigitHeight, '0');
  if (powerNode_)
    powerNode_->addChild(powerDigits_.get());
  if (powerNode2_)
    powerNode2_->addChild(recommendDigits_.get());
  showPower();
  createScrollView();
}

void MapLayer::createScrollView() {
  if (!contentNode_) {
    LOG_WARNING("map: its file has no \"contentNode\"; no chapter list");
    return;
  }
  if (!scrollView_) {
    scrollView_ = engine::ScrollView::create(contentNode_->getContentSize());
    scrollView_->setDirection(engine::ScrollView::Direction::VERTICAL);
    contentNode_->addChild(scrollView_.get());
  }
  engine::Node* container = scrollView_->getContainer();
  float y = 0.0f;
  // Positions grow upwards from the container's bottom, so the last chapter is placed first and
  // chapter 1 ends on top. With three chapters and a step of 100, chapter 3 lies at 0, chapter 2
  // at 100 and chapter 1 at 200.
  for (int chapter = kChapters; chapter >= 1; --chapter) {
    MapCell* cell = MapCell::createInstance();
    if (!cell)
      return;  // logged by createInstance
    cell->initWithData(chapter, 1);
    cell->setScrollView(scrollView_.get());
    cell->setPosition(engine::Vec2(0.0f, y));
    // The tag is the key by which `chapterCell` finds this cell again.
    cell->setTag(chapter);
    cell->setClickCallback([this](int tapped, int stage) { mapClickCallback(tapped, stage); });
    container->addChild(cell);
    y += cell->getContentSize().height + kChapterGap;
  }
  const engine::Size view = scrollView_->getViewSize();
  scrollView_->setContainerSize(engine::Size(view.width, y));
  // By now `y` is the height of the whole list. Moving the container down by what does not fit
  // shows its top, chapter 1: a list of 1000 in a view of 600 gets the offset -400.
  scrollView_->setContentOffset(engine::Vec2(0.0f, -(y - view.height)));
}

// ---- entering and leaving ----

void MapLayer::onEnter() {
  CCBLayer::onEnter();
  // A guard set by the tap that led away from the map would otherwise still block taps on return.
  setClickGuarded(false);
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref* object) { checkFunction(object); }, kCheckFunction, nullptr);
  initWithData();
  checkOpenWeapon();
  // Run once by hand, because a "check_function" posted while the layer was off the scene did not
  // reach it.
  checkFunction(nullptr);
  // `mode_` outlives a stay off the scene, so a layer left in the ready view comes back in it.
  playTimeLine();
  JniService::onUMPage(true, analytics_page::kMap);
  // The trace line the host's tours follow screens by.
  const CrossInfo* stage = selectedCheckPoint_ ? selectedCheckPoint_->getCrossInfo() : nullptr;
  engine::log("screen: %s opened (mode %d, chapter %d, stage %d)", kClassName,
              static_cast<int>(mode_), chapterKey(bcrossId_), stage ? stage->getMcrossId() : 0);
}

void MapLayer::onExit() {
  CCBLayer::onExit();
  // Undoes the `setDelegate` of `onEnter`, so the animation manager reports nothing to a layer
  // that is off the scene.
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
  engine::NotificationCenter::getInstance()->removeObserver(this, kCheckFunction);
  UiService::getInstance()->cleanSmallScale();
  JniService::onUMPage(false, analytics_page::kMap);
}

void MapLayer::initWithData() {
  PlayCrossDao* progress = PlayCrossDao::getInstance();
  PlayerCross* focus = progress->getCurPlayerCrossInfo();
  // Without a focus row (a save with no stage opened) the map opens on chapter 1, stage 1.
  const int focusChapter = focus ? focus->getBcrossId() : 1;
  const int focusStage = focus ? focus->getMcrossId() : 1;
  // A key above the offset is a hell chapter. With an offset of 2000, key 2003 becomes chapter 3
  // in hell and key 3 is chapter 3 in normal difficulty; the highest open chapter is reduced the
  // same way, so the two stay comparable.
  if (focusChapter > PlayCrossDao::kHellOffset) {
    crossMode_ = kHell;
    bcrossId_ = focusChapter - PlayCrossDao::kHellOffset;
    maxBcrossId_ = progress->findMaxBcrossID_Purgatory() - PlayCrossDao::kHellOffset;
  } else {
    crossMode_ = kNormal;
    bcrossId_ = focusChapter;
    maxBcrossId_ = progress->findMaxBcrossID();
  }
  // Takes the same path as a tap on the list, but with a real stage where a cell passes 0.
  // Difficulty, chapter and highest chapter are set before it, so that it does not work with those
  // of the last visit.
  mapClickCallback(bcrossId_, focusStage);
  setModeButtonStatus();
  enableChapterCells();
  scrollToChapter();
  initSkinData();
  initWeaponData();
}

void MapLayer::scrollToChapter() {
  if (!scrollView_)
    return;
  const MapCell* cell = chapterCell(bcrossId_);
  const float cellHeight = cell ? cell->getContentSize().height : 0.0f;
  const float height = scrollView_->getContainer()->getContentSize().height;
  const float top = -(height - scrollView_->getViewSize().height);
  // Puts the chapter's cell at the bottom edge of the view, but never scrolls past the top of the
  // list. With ten chapters, a step of 100 and a view of 600, `top` is -400: chapter 7 gives -300,
  // chapter 10 gives 0, and chapter 1 gives -900, which is raised to -400.
  float y = -(height - static_cast<float>(bcrossId_) * (cellHeight + kChapterGap));
  if (y < top)
    y = top;
  scrollView_->setContentOffset(engine::Vec2(0.0f, y), false);
}

// ---- modes ----

void MapLayer::playTimeLine() {
  // Shown again on each call, since an earlier call in a PVP, endless or VIP boss mode may have
  // hidden them.
  if (powerNode2_)
    powerNode2_->setVisible(true);
  if (recommendLabel_)
    recommendLabel_->setVisible(true);
  switch (mode_) {
    case EM_MAPLAYER_TIMELINE_MAP:
      if (topCCB_)
        topCCB_->initTitle(TOPCELL_TITLE_MAP);
      runTimeline("TL_1");
      break;
    case EM_MAPLAYER_TIMELINE_READY:
      if (topCCB_)
        topCCB_->initTitle(TOPCELL_TITLE_READY);
      runTimeline("TL_3");
      break;
    case EM_MAPLAYER_TIMELINE_MAP_BACK:
      if (topCCB_)
        topCCB_->initTitle(TOPCELL_TITLE_MAP);
      runTimeline("TL_2");
      break;
    // These modes borrow the ready view and its timeline, but show no recommended power.
    case EM_MAPLAYER_TIMELINE_PVP:
    case EM_MAPLAYER_TIMELINE_ENDLESS:
    case EM_MAPLAYER_TIMELINE_VIP_BOSS:
    case EM_MAPLAYER_TIMELINE_VIP_HELL_BOSS:
      if (topCCB_)
        topCCB_->initTitle(TOPCELL_TITLE_READY);
      runTimeline("TL_3");
      if (powerNode2_)
        powerNode2_->setVisible(false);
      if (recommendLabel_)
        recommendLabel_->setVisible(false);
      break;
  }
}

void MapLayer::runTimeline(const char* name) {
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(name);
}

void MapLayer::showText(const std::string& text, float delay) {
  if (PopUpDialog* toast = PopUpDialog::getInstance())
    toast->showMessage(text, {}, PopUpDialog::kDefaultSeconds, delay);
}

void MapLayer::backCallback() {
  if (mode_ == EM_MAPLAYER_TIMELINE_READY) {
    // Set before `playTimeLine`, which picks the return timeline "TL_2" from it. As the mode is no
    // longer READY, a second press of back leaves the screen.
    mode_ = EM_MAPLAYER_TIMELINE_MAP_BACK;
    playTimeLine();
    // The bar's back button shut the bar's buttons; it serves again on the map.
    if (auto* bar = dynamic_cast<TopCell*>(topNode_ ? topNode_->getChildByTag(1) : nullptr))
      bar->setClickEnable();
    else if (topCCB_)
      topCCB_->setClickEnable();
    return;
  }
  // PVP goes back to the scene below even when `isReturnToMain_` is set; the other modes follow
  // the flag. The endless and boss modes also leave here directly, although they show the ready
  // view.
  if (mode_ == EM_MAPLAYER_TIMELINE_PVP || !isReturnToMain_)
    SceneManager::getInstance()->popScene();
  else
    SceneManager::getInstance()->returnToMainScene();
}

void MapLayer::onTop(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {}

void MapLayer::onDown(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {}
