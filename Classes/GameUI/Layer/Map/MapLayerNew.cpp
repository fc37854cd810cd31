/*
 * Drives the story map's stage list and its switch to the preparation panel. Once the screen file
 * is loaded, `onNodeLoaded` wires the title bar and `initWithData` fills the chapter list, the
 * stage cells, the skin and the equipment; entering a scene then starts the map timeline. A
 * chapter key reaches `initMCrossData` from the newest stage row or from a chapter-change event,
 * and a stage record reaches the panel's labels through `showStage`. `mode_` is the shared state:
 * `playTimeLine` writes it and `backCallback` reads it to choose between closing the panel and
 * leaving the screen.
 */
#include "GameUI/Layer/Map/MapLayerNew.h"

#include <string>

#include "Dao/CrossInfoDao.h"
#include "Dao/PlayCrossDao.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/PlayerCross.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/events/EventCustom.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

// The chapter shown while the player has opened no stage.
constexpr int kFirstChapter = 1;

// The timeline numbers do not follow the mode numbers: mode 1 gives "TL_3" and mode 2 gives
// "TL_2". Modes 3 to 6 give null, which `playTimeLine` takes as nothing to run.
const char* timelineOf(EM_MAPLAYER_TIMELINE mode) {
  switch (mode) {
    case EM_MAPLAYER_TIMELINE_MAP:
      return "TL_1";
    case EM_MAPLAYER_TIMELINE_READY:
      return "TL_3";
    case EM_MAPLAYER_TIMELINE_MAP_BACK:
      return "TL_2";
    default:
      return nullptr;
  }
}

}  // namespace

const MapLayerNew::Members& MapLayerNew::members() {
  // Each key must match a name in the screen file. A member the file does not fill stays null, so
  // the methods below test a member before they use it. The table is built on the first call and
  // shared by later ones.
  static const Members table = {{"bgSprite", &MapLayerNew::bgSprite_},
                                {"topNode", &MapLayerNew::topNode_},
                                {"topCCB", &MapLayerNew::topCCB_},
                                {"leftNode", &MapLayerNew::leftNode_},
                                {"leftNode2", &MapLayerNew::leftNode2_},
                                {"rightNode", &MapLayerNew::rightNode_},
                                {"rightNode2", &MapLayerNew::rightNode2_},
                                {"contentNode", &MapLayerNew::contentNode_},
                                {"topControl", &MapLayerNew::topControl_},
                                {"downControl", &MapLayerNew::downControl_},
                                {"checkPointCCB1", &MapLayerNew::checkPointCCB1_},
                                {"checkPointCCB2", &MapLayerNew::checkPointCCB2_},
                                {"checkPointCCB3", &MapLayerNew::checkPointCCB3_},
                                {"checkPointCCB4", &MapLayerNew::checkPointCCB4_},
                                {"checkPointCCB5", &MapLayerNew::checkPointCCB5_},
                                {"targetLabel", &MapLayerNew::targetLabel_},
                                {"powerLabel1", &MapLayerNew::powerLabel1_},
                                {"powerLabel2", &MapLayerNew::powerLabel2_},
                                {"modeControl1", &MapLayerNew::modeControl1_},
                                {"modeControl2", &MapLayerNew::modeControl2_},
                                {"battlecControl", &MapLayerNew::battlecControl_},
                                {"weaponCCB1", &MapLayerNew::weaponCCB1_},
                                {"weaponCCB2", &MapLayerNew::weaponCCB2_},
                                {"weaponCCB3", &MapLayerNew::weaponCCB3_},
                                {"weaponCCB4", &MapLayerNew::weaponCCB4_},
                                {"powerNode", &MapLayerNew::powerNode_},
                                {"upgradeControl", &MapLayerNew::upgradeControl_},
                                {"upStarControl", &MapLayerNew::upStarControl_},
                                {"changeControl", &MapLayerNew::changeControl_},
                                {"startControl", &MapLayerNew::startControl_},
                                {"heroImageNode", &MapLayerNew::heroImageNode_},
                                {"ratingSprite", &MapLayerNew::ratingSprite_},
                                {"nameLabel", &MapLayerNew::nameLabel_},
                                {"starSprite1", &MapLayerNew::starSprite1_},
                                {"starSprite2", &MapLayerNew::starSprite2_},
                                {"starSprite3", &MapLayerNew::starSprite3_},
                                {"starSprite4", &MapLayerNew::starSprite4_},
                                {"starSprite5", &MapLayerNew::starSprite5_}};
  return table;
}

const MapLayerNew::Selectors& MapLayerNew::selectors() {
  static const Selectors table = {
      {"onTop", &MapLayerNew::onTop},       {"onDown", &MapLayerNew::onDown},
      {"onMode1", &MapLayerNew::onMode1},   {"onMode2", &MapLayerNew::onMode2},
      {"onBattle", &MapLayerNew::onBattle}, {"onUpgrade", &MapLayerNew::onUpgrade},
      {"onUpStar", &MapLayerNew::onUpStar}, {"onStart", &MapLayerNew::onStart}};
  return table;
}

std::vector<ScreenLoaderPair> MapLayerNew::screenLoaders() {
  // The title bar, the stage cells and the equipment slots are screens of their own, so each class
  // needs its loader here beside this screen's own.
  return {{TopCell::kClassName, CCBLayerLoader<TopCell>::loader()},
          {MapCheckPointCell::kClassName, CCBLayerLoader<MapCheckPointCell>::loader()},
          {WeaponCell::kClassName, CCBLayerLoader<WeaponCell>::loader()},
          ownLoader()};
}

void MapLayerNew::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService* ui = UiService::getInstance();
  for (engine::Node* holder : {topNode_.get(), leftNode_.get(), rightNode_.get(), rightNode2_.get(),
                               leftNode2_.get(), heroImageNode_.get()}) {
    if (holder)
      ui->nodeScaleAdjust(holder, true);
  }
  if (topCCB_) {
    topCCB_->initTitle(TOPCELL_TITLE_MAP);
    // The callback holds a bare `this` and no reference, so it may run only while this screen is
    // alive.
    topCCB_->setBackCallback([this] { backCallback(); });
  }
  // Works on the bound nodes, cells and labels, so it has to wait until loading has filled the
  // members.
  initWithData();
}

void MapLayerNew::onEnter() {
  CCBLayer::onEnter();
  // Every entry puts `mode_` back to the map, whatever it held before.
  playTimeLine(EM_MAPLAYER_TIMELINE_MAP);
}

void MapLayerNew::initWithData() {
  createChapterList();
  PlayerCross* newest = PlayCrossDao::getInstance()->findCurrnetCrossInfo();
  // A missing row and a row whose id is not above 0 both count as no opened stage and fall back to
  // chapter 1. Only the row's chapter is used: for a row of chapter 3, the panel shows stage 1 of
  // chapter 3, even if the row is for a later stage.
  initMCrossData(newest && newest->getId() > 0 ? newest->getBcrossId() : kFirstChapter);
  initSkinData();
  initWeaponData();
}

void MapLayerNew::createChapterList() {
  if (!contentNode_) {
    LOG_WARNING("map: its file has no \"contentNode\"; no chapter list");
    return;
  }
  // A second call keeps the existing list, so the chapter cells are not added twice.
  if (scrollView_)
    return;
  const engine::Size view = contentNode_->getContentSize();
  scrollView_ = engine::ScrollView::create(view);
  scrollView_->setDirection(engine::ScrollView::Direction::VERTICAL);
  contentNode_->addChild(scrollView_.get());
  engine::Node* container = scrollView_->getContainer();
  for (int chapter = 1; chapter <= kChapters; ++chapter) {
    MapCell* cell = MapCell::createInstance();
    if (!cell)
      return;
    cell->initWithData(chapter, 1);
    cell->setScrollView(scrollView_.get());
    const float height = cell->getContentSize().height;
    // The offset is counted down from the top of the view, one cell height plus the gap for each
    // chapter. In a view 500 high with cells 90 high, chapter 1 is at 500 - 100 = 400 and chapter
    // 2 at 300.
    cell->setPosition(0.0f, view.height - (height + kChapterGap) * chapter);
    container->addChild(cell);
  }
}

MapCheckPointCell* MapLayerNew::getStageCell(int stage) const {
  MapCheckPointCell* const cells[kStages] = {checkPointCCB1_.get(), checkPointCCB2_.get(),
                                             checkPointCCB3_.get(), checkPointCCB4_.get(),
                                             checkPointCCB5_.get()};
  // Stages count from 1 and the array from 0, so stage 5 reads `cells[4]`; 0 or 6 gives null. A
  // stage in range can also give null when its member is unbound, so callers check the result.
  return stage >= 1 && stage <= kStages ? cells[stage - 1] : nullptr;
}

// Used for the first fill and again for each chapter change; the same five cells are refilled, and
// their callbacks are replaced by equal ones.
void MapLayerNew::initMCrossData(int chapter) {
  CrossInfoDao* stages = CrossInfoDao::getInstance();
  for (int stage = 1; stage <= kStages; ++stage) {
    MapCheckPointCell* cell = getStageCell(stage);
    if (!cell)
      continue;
    cell->initWithData(stages->findByb_m_sCross(chapter, stage, 1));
    cell->setClickCallback([this](CrossInfo* record) { clickMapPointCell(record); });
  }
  // Stage 1 is looked up apart from the loop, so the panel is filled even if the first cell is
  // unbound. Without a record for it, the panel's texts stay as they were.
  if (CrossInfo* first = stages->findByb_m_sCross(chapter, 1, 1))
    showStage(*first);
}

void MapLayerNew::clickMapPointCell(CrossInfo* record) {
  // `showStage` takes a reference, so null has to be stopped here.
  if (record)
    showStage(*record);
}

// `powerLabel2_` gets the player's power and `powerLabel1_` the stage's recommended one. The
// stage's description is a text key, which the language service turns into the shown text.
void MapLayerNew::showStage(const CrossInfo& record) {
  if (powerLabel2_)
    powerLabel2_->setString(std::to_string(PlayerService::getInstance()->getPower(false)));
  if (powerLabel1_)
    powerLabel1_->setString(std::to_string(record.getTuiJianZDL()));
  if (targetLabel_)
    targetLabel_->setString(
        LanguageService::getInstance()->getInternationString(record.getCrossDesc()));
}

void MapLayerNew::updateCrossInfo(engine::EventCustom* event) {
  engine::log("updateCrossInfo");
  // The user data is untyped, so the sender must point it at an `int`. It is read before this call
  // returns and the pointer is not kept. A null event takes the same path as an event without
  // data.
  const auto* chapter = event ? static_cast<const int*>(event->getUserData()) : nullptr;
  if (!chapter) {
    LOG_WARNING("map: a chapter change without a chapter changes nothing");
    return;
  }
  initMCrossData(*chapter);
}

void MapLayerNew::playTimeLine(EM_MAPLAYER_TIMELINE mode) {
  // Stored before the timeline is looked up, so the mode changes even when it has no timeline or
  // there is no animation manager.
  mode_ = mode;
  const char* timeline = timelineOf(mode);
  engine::CCBAnimationManager* manager = getCCBAnimationManager();
  if (timeline && manager)
    manager->runAnimationsForSequenceNamed(timeline);
}

void MapLayerNew::backCallback() {
  // Leaving the panel takes one tap and leaving the screen another: in mode 1 the first tap sets
  // mode 2, and since that is not the panel mode, the next tap pops the scene.
  if (mode_ != EM_MAPLAYER_TIMELINE_READY) {
    SceneManager::getInstance()->popScene();
    return;
  }
  playTimeLine(EM_MAPLAYER_TIMELINE_MAP_BACK);
  // The title bar shut its back button on the tap; the screen stays, so it opens it again.
  if (topCCB_)
    topCCB_->setClickEnable();
}

void MapLayerNew::onTop(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {}

void MapLayerNew::onDown(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {}

void MapLayerNew::onMode1(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {}

void MapLayerNew::onMode2(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {}

void MapLayerNew::onBattle(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // Setting the panel mode also changes the back button, which now returns to the map instead of
  // popping the scene.
  playTimeLine(EM_MAPLAYER_TIMELINE_READY);
}
