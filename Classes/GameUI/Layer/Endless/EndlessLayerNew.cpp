/*
 * Runs the endless hub from loading to leaving. Nodes reach the fields through the names in
 * members(), after which onNodeLoaded builds the place label and the ranking table in code, and
 * onEnter fills them through initWithData. The table gets its row count and row contents from
 * ranking_ by calling back into this object, so a change of ranking_ shows only after reloadData.
 * The button handlers lead on to other screens and leave the ranking untouched.
 */
#include "GameUI/Layer/Endless/EndlessLayerNew.h"

#include <string>

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/RankDao.h"
#include "GameUI/Layer/Endless/EndlessCell.h"
#include "GameUI/Layer/Endless/EndlessHubButtons.h"
#include "GameUI/Layer/Endless/EndlessRanking.h"
#include "GameUI/Layer/Map/MapLayer.h"
#include "GameUI/Layer/TableRowCell.h"
#include "GameUI/Layer/Tips/ItemCell.h"
#include "Model/Data/Rank.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr const char* kButtonSound = "zy_button";
constexpr const char* kPlaceDigits = "ui/Rank/Rank_Number_2.png";

// Skips a null label, so a field left unbound by the screen file costs only that number and not
// the whole screen.
void setText(engine::Label* label, int value) {
  if (label)
    label->setString(std::to_string(value));
}

}  // namespace

const EndlessLayerNew::Members& EndlessLayerNew::members() {
  static const Members table = {{"bgSprite", &EndlessLayerNew::bgSprite_},
                                {"topNode", &EndlessLayerNew::topNode_},
                                {"leftNode", &EndlessLayerNew::leftNode_},
                                {"rightNode", &EndlessLayerNew::rightNode_},
                                {"heightLabel", &EndlessLayerNew::heightLabel_},
                                {"scoreLabel", &EndlessLayerNew::scoreLabel_},
                                {"challengeControl", &EndlessLayerNew::challengeControl_},
                                {"myRankNode", &EndlessLayerNew::myRankNode_},
                                {"topCCB", &EndlessLayerNew::topCCB_}};
  return table;
}

const EndlessLayerNew::Selectors& EndlessLayerNew::selectors() {
  static const Selectors table = {{"onChallenge", &EndlessLayerNew::onChallenge},
                                  {"onReward", &EndlessLayerNew::onReward},
                                  {"onRule", &EndlessLayerNew::onRule}};
  return table;
}

std::vector<ScreenLoaderPair> EndlessLayerNew::screenLoaders() {
  return {TopCell::ownLoader(), ItemCell::ownLoader(), ownLoader()};
}

void EndlessLayerNew::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName(kLayerName);  // the scene's layer is found by this name
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjustWithWidth(topNode_.get());
  ui->nodeScaleAdjust(bgSprite_.get(), false);
  ui->nodeScaleAdjust(leftNode_.get(), true);
  ui->nodeScaleAdjust(rightNode_.get(), true);
  // The callback captures a bare this on purpose: this object holds a counted reference on
  // topCCB_, and a counted capture going back would form a cycle that keeps both alive.
  if (topCCB_) {
    topCCB_->initTitle(TOPCELL_TITLE_ENDLESS);
    topCCB_->setBackCallback([this] { backCallback(); });
  }
  // The character map starts at '0' with cells of 23 by 32, so '0' takes the first cell and '7'
  // the eighth. The text stays empty until initWithData sets the place.
  placeLabel_ = engine::LabelAtlas::create("", kPlaceDigits, 23, 32, '0');
  if (myRankNode_ && placeLabel_)
    myRankNode_->addChild(placeLabel_.get());
  // Returning here leaves tableView_ null. initWithData tests for that, so the labels are still
  // filled when there is no table.
  if (!leftNode_) {
    LOG_WARNING("endless hub: its file has no \"leftNode\"; no ranking table");
    return;
  }
  tableView_ = engine::TableView::create(this, leftNode_->getContentSize());
  tableView_->setDirection(engine::ScrollView::Direction::VERTICAL);
  tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
  tableView_->setDelegate(this);
  leftNode_->addChild(tableView_.get());
}

// initWithData runs before the trace line, which therefore logs the place and row count just read.
// The page event sent here with true is matched by the one with false in onExit.
void EndlessLayerNew::onEnter() {
  CCBLayer::onEnter();
  initWithData();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(kTimeline);
  JniService::onUMPage(true, analytics_page::kEndlessNew);
  // The trace line the host's tours follow screens by.
  engine::log("screen: EndlessLayerNew opened (place %d, %d rows)", ranking_.getMyPlace(),
              ranking_.rowCount());
}

void EndlessLayerNew::onExit() {
  CCBLayer::onExit();
  JniService::onUMPage(false, analytics_page::kEndlessNew);
}

// Reads ranking_ first, because the place label and the reload further down both take their values
// from it; reloading earlier would fill the table from the old list.
void EndlessLayerNew::initWithData() {
  ranking_.read();
  // A null result means there is no entry for the player; both labels then show 0 instead of
  // keeping an earlier text.
  const Rank* mine = RankDao::getInstance()->findMyRankInfo();
  setText(heightLabel_.get(), mine ? mine->getEndlessNum() : 0);
  setText(scoreLabel_.get(), mine ? mine->getEndlessScore() : 0);
  if (placeLabel_)
    placeLabel_->setString(std::to_string(ranking_.getMyPlace()));
  if (tableView_)
    tableView_->reloadData();
}

engine::Size EndlessLayerNew::cellSizeForTable(engine::TableView* /*table*/) {
  return engine::Size(kRowWidth, kRowHeight);
}

ssize_t EndlessLayerNew::numberOfCellsInTableView(engine::TableView* /*table*/) {
  return ranking_.rowCount();
}

// tableRowWithCell returns the table row and hands out the cell inside it through the pointer. The
// cell is filled on each call, since a row may have shown another index before. The entry can be
// null: at place 30 with a list of 25, index 10 passes null for the gap and index 11 passes entry
// 10.
engine::TableViewCell* EndlessLayerNew::tableCellAtIndex(engine::TableView* table, ssize_t index) {
  EndlessCell* cell = nullptr;
  engine::TableViewCell* row = tableRowWithCell(table, kCellTag, &cell);
  if (cell)
    cell->initWithData(ranking_.entryOfRow(index));
  return row;
}

void EndlessLayerNew::onChallenge(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect(kButtonSound, false);
  MapLayer* map = MapLayer::createInstance();
  if (!map)
    return;  // logged by createInstance
  // The mode is set before the push, so the map already has it when its scene starts.
  map->setMode(EM_MAPLAYER_TIMELINE_ENDLESS, 0);
  SceneManager::getInstance()->pushScene(map);
}

void EndlessLayerNew::onReward(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  EndlessHubButtons::openRewards();
}

void EndlessLayerNew::onRule(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  EndlessHubButtons::openRules();
}

void EndlessLayerNew::backCallback() {
  if (returnToMain_)
    SceneManager::getInstance()->returnToMainScene();
  else
    SceneManager::getInstance()->popScene();
}
