/*
 * Runs a hub screen that joins a ranking table, the player's own results, the currency balances
 * and the buttons leading to other screens. Loading the file fits the side nodes and builds the
 * table; entering the scene then reads the data and starts listening for balance changes, and
 * leaving it stops the listening. The table holds no rows of its own: it asks this layer for their
 * count, size and cells, which are answered from ranking_. That list must therefore be read before
 * the table is reloaded.
 */
#include "GameUI/Layer/Endless/EndlessLayer.h"

#include <string>

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/RankDao.h"
#include "GameUI/Layer/Battle/ReadyLayer.h"
#include "GameUI/Layer/Endless/EndlessHubButtons.h"
#include "GameUI/Layer/Endless/EndlessRanking.h"
#include "GameUI/Layer/Ranking/RankCell.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/TableRowCell.h"
#include "GameUI/Layer/Tips/MallShortcut.h"
#include "GameUI/Layer/Tips/MarketCell.h"
#include "Model/Data/Rank.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kButtonSound = "zy_button";
constexpr const char* kUpdateDiamondGold = "update_diamond_gold";

// Tolerates a missing label, so callers can pass bound members without testing them.
void setText(engine::Label* label, int value) {
  if (label)
    label->setString(std::to_string(value));
}

}  // namespace

const EndlessLayer::Members& EndlessLayer::members() {
  // Built on the first call and shared by all instances. Each key must match the member name used
  // in the screen file, as the binding goes by that string.
  static const Members table = {{"upNode", &EndlessLayer::upNode_},
                                {"leftNode", &EndlessLayer::leftNode_},
                                {"rightNode", &EndlessLayer::rightNode_},
                                {"diamondsLabel", &EndlessLayer::diamondsLabel_},
                                {"moneyLabel", &EndlessLayer::moneyLabel_},
                                {"layerLabel", &EndlessLayer::layerLabel_},
                                {"scoreLabel", &EndlessLayer::scoreLabel_},
                                {"contentLayer", &EndlessLayer::contentLayer_},
                                {"contentScale9", &EndlessLayer::contentScale9_},
                                {"battleControl", &EndlessLayer::battleControl_},
                                {"moneyControl", &EndlessLayer::moneyControl_},
                                {"diamondsControl", &EndlessLayer::diamondsControl_},
                                {"returnControl", &EndlessLayer::returnControl_},
                                {"moneySprite", &EndlessLayer::moneySprite_},
                                {"diamondsSprite", &EndlessLayer::diamondsSprite_},
                                {"marketNode", &EndlessLayer::marketNode_}};
  return table;
}

const EndlessLayer::Selectors& EndlessLayer::selectors() {
  static const Selectors table = {
      {"onReturn", &EndlessLayer::onReturn}, {"onBattle", &EndlessLayer::onBattle},
      {"onReward", &EndlessLayer::onReward}, {"onRule", &EndlessLayer::onRule},
      {"onMoney", &EndlessLayer::onMoney},   {"onDiamonds", &EndlessLayer::onDiamonds}};
  return table;
}

std::vector<ScreenLoaderPair> EndlessLayer::screenLoaders() {
  // The currency strip is embedded in this screen's file, so its loader has to be known to the
  // same read as the screen's own.
  return {MarketCell::ownLoader(), ownLoader()};
}

// Runs after the members are bound, which the scaling and makeTable rely on.
void EndlessLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjustWithWidth(upNode_.get());
  ui->nodeScaleAdjust(leftNode_.get(), true);
  ui->nodeScaleAdjust(rightNode_.get(), true);
  makeTable();
}

void EndlessLayer::makeTable() {
  // Without its parent node no table is made and tableView_ stays null; initWithData tests for
  // that and still fills the labels.
  if (!contentLayer_) {
    LOG_WARNING("old endless hub: its file has no \"contentLayer\"; no ranking table");
    return;
  }
  if (contentScale9_) {
    // The frame takes the window's height; the table's area grows by as much.
    const engine::Size frame = contentScale9_->getPreferredSize();
    const float height = engine::Director::getInstance()->getWinSize().height;
    contentScale9_->setPreferredSize(engine::Size(frame.width, height));
    const engine::Size area = contentLayer_->getContentSize();
    // Adding the difference keeps the margin between frame and table area. With a window height of
    // 1136, a frame of 900 and an area of 860, the area becomes 860 + 1136 - 900 = 1096. A window
    // lower than the frame shrinks the area in the same way.
    contentLayer_->setContentSize(engine::Size(area.width, area.height + height - frame.height));
  }
  // Created only after the stretch above, because the view size is taken from contentLayer_ at
  // this point.
  tableView_ = engine::TableView::create(this, contentLayer_->getContentSize());
  tableView_->setDirection(engine::ScrollView::Direction::VERTICAL);
  tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
  tableView_->setDelegate(this);
  contentLayer_->addChild(tableView_.get());
}

void EndlessLayer::onEnter() {
  CCBLayer::onEnter();
  // Loading on enter rather than once at creation means that coming back from a pushed scene, such
  // as the preparation screen, shows fresh rankings and balances.
  initWithData();
  updateGoldAndDiamond();
  // The callback captures this layer, so it must not outlive it; onExit removes it under the same
  // target and name. Each enter is paired with one exit, which keeps a single observer registered.
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref*) { updateGoldAndDiamond(); }, kUpdateDiamondGold, nullptr);
  JniService::onUMPage(true, analytics_page::kEndless);
}

void EndlessLayer::onExit() {
  CCBLayer::onExit();
  engine::NotificationCenter::getInstance()->removeObserver(this, kUpdateDiamondGold);
  JniService::onUMPage(false, analytics_page::kEndless);
}

void EndlessLayer::initWithData() {
  // Comes first because reloadData at the end calls back into numberOfCellsInTableView and
  // tableCellAtIndex, which read this list.
  ranking_.read();
  // A player without a ranking entry gets null here, and both labels then show 0.
  const Rank* mine = RankDao::getInstance()->findMyRankInfo();
  setText(layerLabel_.get(), mine ? mine->getEndlessNum() : 0);
  setText(scoreLabel_.get(), mine ? mine->getEndlessScore() : 0);
  if (tableView_)
    tableView_->reloadData();
}

// Called on entering and again for each balance notification, so it reads both values anew and
// needs nothing from the notification itself.
void EndlessLayer::updateGoldAndDiamond() {
  PlayerService* player = PlayerService::getInstance();
  setText(moneyLabel_.get(), player->getMoney());
  setText(diamondsLabel_.get(), player->getDiamond());
  UiService::getInstance()->addGoldDiamondLight(moneySprite_.get(), diamondsSprite_.get());
}

engine::Size EndlessLayer::cellSizeForTable(engine::TableView* /*table*/) {
  return engine::Size(kRowWidth, kRowHeight);
}

ssize_t EndlessLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
  return ranking_.rowCount();
}

engine::TableViewCell* EndlessLayer::tableCellAtIndex(engine::TableView* table, ssize_t index) {
  RankCell* cell = nullptr;
  // The helper answers the table's row and hands back the ranking cell inside it through the last
  // argument. When there is no cell, the row is still returned, just not filled.
  engine::TableViewCell* row = tableRowWithCell(table, kCellTag, &cell);
  if (cell)
    cell->initWithData(ranking_.entryOfRow(index), true);
  return row;
}

void EndlessLayer::onReturn(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // This handler does not call setClickEnable afterwards, so the guard stays set and a second tap
  // during the scene change cannot pop another scene.
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kButtonSound, false);
  // The flag is set by whoever opens the hub: true goes to the main scene, while the default false
  // uncovers the scene below.
  if (returnToMain_)
    SceneManager::getInstance()->returnToMainScene();
  else
    SceneManager::getInstance()->popScene();
}

void EndlessLayer::onBattle(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect(kButtonSound, false);
  // When the preparation screen cannot be made, nothing is pushed and the hub stays in place.
  if (ReadyLayer* ready = ReadyLayer::createInstance(READYLAYER_ENDLESS))
    SceneManager::getInstance()->pushScene(ready);
}

void EndlessLayer::onReward(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  EndlessHubButtons::openRewards();
}

void EndlessLayer::onRule(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  EndlessHubButtons::openRules();
}

void EndlessLayer::onMoney(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  openMall(MALL_GOLD);
}

void EndlessLayer::onDiamonds(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  openMall(MALL_DIAMOND);
}

// Shared by both currency buttons, which differ only in the page they ask for.
void EndlessLayer::openMall(int page) {
  SoundService::getInstance()->playEffect(kButtonSound, false);
  MallDialog* mall = MallShortcut::openCurrencyPage(page, this);
  if (!mall)
    return;  // logged by the mall
  // setUpNodeButton is called right away with the strip's nodes, and the function it returns
  // becomes the mall's close callback, to be run when the mall goes away.
  mall->setCloseCallback(
      UiService::getInstance()->setUpNodeButton(moneyControl_.get(), diamondsControl_.get(),
                                                marketNode_.get(), returnControl_.get(), nullptr));
}
