/*
 * Runs the daily-task screen: a scrolling list of rows, the point totals with their bar, and a
 * line of activity chests. Once the nodes are loaded, onNodeLoaded makes the bar and the scroll
 * view, then initWithData fills them from the services. Rows call back into this layer, through
 * update after a claim and gotoPage for a go-to. Chest presses arrive at onReward and are handled
 * by the chest's state. taskList_ and chests_ are the shared state: rows are matched to tasks by
 * tag, chests to records by position.
 */
#include "GameUI/Layer/Task/TaskLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Dao/ActivityRewardDao.h"
#include "Dao/AnalyticsVocabulary.h"
#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "GameUI/Layer/Endless/EndlessLayerNew.h"
#include "GameUI/Layer/Map/MapLayer.h"
#include "GameUI/Layer/PVP/BattleChallengeLayer.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Skin/SkinLayer.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Treasure/TreasureLayer.h"
#include "GameUI/Layer/Weapon/WeaponLayer.h"
#include "Model/Config/ActivityRewardInfo.h"
#include "Model/Data/PlayerActive.h"
#include "Model/Data/PlayerTask.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/TaskService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/BarInPlace.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"

namespace {

// Page and tab numbers belong to the screen they are passed to, so equal values are unrelated: 1
// is the gun tab of WeaponLayer and the wingman draw of TreasureLayer.
constexpr int kGunTab = 1;
constexpr int kDroneTab = 3;
constexpr int kRouletteTab = 2;
constexpr int kWingmanDrawTab = 1;
constexpr int kMonthCardPage = 4;
// A chest's saved state; 0, tested directly in onChestTouch, is a chest still to be reached.
constexpr int kChestReady = 1;
constexpr int kChestClaimed = 2;

// Returns to the lobby and pushes the screen there; nothing when it could not be made (logged
// by its createInstance).
void pushFromLobby(engine::Layer* screen) {
  // The return to the lobby happens even for a null screen, so a failed creation leaves the player
  // in the lobby.
  SceneManager* scenes = SceneManager::getInstance();
  scenes->returnToMainScene();
  if (screen)
    scenes->pushScene(screen);
}

// Gives 0 for a null record, one of another type, or one without its config row; such records sort
// ahead of chests numbered from 1.
[[nodiscard]] int chestNumberOf(ModelBase* record) {
  const auto* chest = dynamic_cast<PlayerActive*>(record);
  const ActivityRewardInfo* info = chest ? chest->getActivityRewardInfo() : nullptr;
  return info ? info->getType() : 0;
}

// The chests in the order of their numbers (the reward's type): the save keeps them in the order
// they were added, which is not the chests' order once a later content adds one between others.
ModelArray inChestOrder(const ModelArray& chests) {
  std::vector<ModelBase*> rows;
  for (std::ptrdiff_t i = 0; i < chests.size(); ++i) rows.push_back(chests.at(i));
  // chestRow finds a chest by position, so the order matters: types stored as 1, 2, 4, 3 come out
  // as 1, 2, 3, 4. The stable sort keeps records of equal number in their saved order.
  std::stable_sort(rows.begin(), rows.end(), [](ModelBase* left, ModelBase* right) {
    return chestNumberOf(left) < chestNumberOf(right);
  });
  ModelArray ordered;
  for (ModelBase* row : rows) ordered.pushBack(row);
  return ordered;
}

void showNode(engine::Node* node, bool visible) {
  if (node)
    node->setVisible(visible);
}

}  // namespace

const TaskLayer::Members& TaskLayer::members() {
  static const Members table = {{"topCCB", &TaskLayer::topCCB_},
                                {"upNode", &TaskLayer::upNode_},
                                {"nestedNode", &TaskLayer::nestedNode_},
                                {"bjScale9", &TaskLayer::bjScale9_},
                                {"contentLayer", &TaskLayer::contentLayer_},
                                {"active_dayLabel", &TaskLayer::activeDayLabel_},
                                {"active_weeksLabel", &TaskLayer::activeWeeksLabel_},
                                {"stripSprite", &TaskLayer::stripSprite_},
                                {"rewardControl1", &TaskLayer::rewardControl1_},
                                {"rewardControl2", &TaskLayer::rewardControl2_},
                                {"rewardControl3", &TaskLayer::rewardControl3_},
                                {"rewardControl4", &TaskLayer::rewardControl4_},
                                {"rewardControl5", &TaskLayer::rewardControl5_},
                                {"rewardControl6", &TaskLayer::rewardControl6_},
                                {"rewardControl7", &TaskLayer::rewardControl7_},
                                {"lightSprite1", &TaskLayer::lightSprite1_},
                                {"lightSprite2", &TaskLayer::lightSprite2_},
                                {"lightSprite3", &TaskLayer::lightSprite3_},
                                {"lightSprite4", &TaskLayer::lightSprite4_},
                                {"lightSprite5", &TaskLayer::lightSprite5_},
                                {"lightSprite6", &TaskLayer::lightSprite6_},
                                {"lightSprite7", &TaskLayer::lightSprite7_}};
  return table;
}

// The chest buttons share this one handler, which tells them apart by the node's tag; each button
// must carry its chest's number.
const TaskLayer::Selectors& TaskLayer::selectors() {
  static const Selectors table = {{"onReward", &TaskLayer::onReward}};
  return table;
}

// The title bar is embedded in this screen's file, so its loader is registered under its class
// name beside the layer's own.
std::vector<ScreenLoaderPair> TaskLayer::screenLoaders() {
  return {{TopCell::kClassName, CCBLayerLoader<TopCell>::loader()}, ownLoader()};
}

// The cast to float comes before the division, as integers would drop the fraction: 90 of 120
// gives 75. Points past the goal stay at 100, negative ones at 0, and a goal of 0 or less returns
// early to avoid dividing by it.
float TaskLayer::barPercentage(int points, int goal) {
  if (goal <= 0)
    return 0.0f;
  return std::clamp(static_cast<float>(points) / static_cast<float>(goal) * 100.0f, 0.0f, 100.0f);
}

void TaskLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName(kClassName);  // the scene's layer is found by its class name
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjustWithWidth(upNode_.get());
  if (upNode_)
    upNode_->setLocalZOrder(101);
  ui->nodeScaleAdjust(nestedNode_.get(), true);
  ui->nodeScaleAdjust(bjScale9_.get(), false);
  // The bar takes the place of the strip sprite, and must exist before initWithData, whose
  // showPoints sets its percentage.
  bar_ = replaceWithBar(stripSprite_.get());
  if (topCCB_) {
    topCCB_->initTitle(TOPCELL_TITLE_TASK);
    topCCB_->setBackCallback([this] { backCallback(); });
  }
  // Without the content node there is no scroll view; the row code checks for that, and the points
  // and chests still work.
  if (!contentLayer_) {
    LOG_WARNING("task screen: its file has no \"contentLayer\"; no task list");
  } else {
    scrollView_ = engine::ScrollView::create(contentLayer_->getContentSize());
    scrollView_->setDirection(engine::ScrollView::Direction::VERTICAL);
    contentLayer_->addChild(scrollView_.get());
  }
  initWithData();
}

// The order counts: checkActiveReward fills chests_, the goal is then read from the fifth chest,
// and showPoints needs that goal for the bar.
void TaskLayer::initWithData() {
  taskList_ = TaskService::getInstance()->getShowTask();
  buildRows();
  checkActiveReward();
  if (const PlayerActive* goal = chestRow(kGoalChest)) {
    if (const ActivityRewardInfo* info = goal->getActivityRewardInfo())
      pointsGoal_ += info->getTarget();
  }
  showPoints();
}

void TaskLayer::buildRows() {
  if (!scrollView_)
    return;
  engine::Node* container = scrollView_->getContainer();
  float height = 0.0f;
  // Rows are stacked upwards from y = 0, so the last task is placed first and the first task ends
  // on top. With three rows 100 high and a gap of 12, the tasks sit at y = 224, 112 and 0, and the
  // content is 336 high.
  for (std::ptrdiff_t k = taskList_.size() - 1; k >= 0; --k) {
    TaskCell* row = TaskCell::createInstance();
    if (!row)
      return;  // logged by createInstance
    row->initWithData(dynamic_cast<PlayerTask*>(taskList_.at(k)));
    row->setScrollView(scrollView_.get());
    row->setPosition(engine::Vec2(0, height));
    // Tags start at 1 for the first task; update uses them to find the row for each list position.
    row->setTag(static_cast<int>(k) + 1);
    // The closures hold a plain pointer because the rows live inside this layer's scroll view; a
    // counted reference would form a cycle and keep the layer alive.
    row->setUpdateCallback([this] { update(); });
    row->setGotoCallback([this](int type) { gotoPage(type); });
    container->addChild(row);
    height += row->getContentSize().height + kRowGap;
  }
  const engine::Size view = scrollView_->getViewSize();
  scrollView_->setContainerSize(engine::Size(view.width, height));
  // Starts the list at its top. Content 336 high in a view of 300 gets offset -36; content shorter
  // than the view gets a positive offset, which lifts the rows to the upper edge.
  scrollView_->setContentOffset(engine::Vec2(0, -(height - view.height)));
}

// The bar follows the daily points alone; the weekly total is shown only as a number.
void TaskLayer::showPoints() {
  GoodsDao* goods = GoodsDao::getInstance();
  const int daily = goods->getGamePlayerPropsNumById(TaskCell::kDailyPoints);
  if (activeDayLabel_)
    activeDayLabel_->setString(std::to_string(daily));
  if (activeWeeksLabel_)
    activeWeeksLabel_->setString(std::to_string(goods->getGamePlayerPropsNumById(kWeeklyPoints)));
  if (bar_)
    bar_->setPercentage(barPercentage(daily, pointsGoal_));
}

// Refills the existing rows without building new ones. Rows keep plain pointers to their tasks, so
// they are given the new tasks right after taskList_ is replaced.
void TaskLayer::update() {
  taskList_ = TaskService::getInstance()->getShowTask();
  if (scrollView_) {
    // The position is saved before the rows are refilled and put back afterwards, so the player's
    // place in the list is kept.
    const engine::Vec2 offset = scrollView_->getContentOffset();
    for (std::ptrdiff_t i = 1; i <= taskList_.size(); ++i) {
      if (TaskCell* row = rowAt(static_cast<int>(i)))
        row->initWithData(dynamic_cast<PlayerTask*>(taskList_.at(i - 1)));
    }
    scrollView_->setContentOffset(offset);
  }
  showPoints();
  checkActiveReward();
}

// Null when there is no scroll view, no child with that tag, or the child is not a task row.
TaskCell* TaskLayer::rowAt(int tag) const {
  return scrollView_ ? dynamic_cast<TaskCell*>(scrollView_->getContainer()->getChildByTag(tag))
                     : nullptr;
}

// Chests count from 1 and the array from 0, hence the shift; a number outside 1 to 7 gives null.
engine::ControlButton* TaskLayer::chestButton(int chest) const {
  const engine::RefPtr<engine::ControlButton>* buttons[] = {
      &rewardControl1_, &rewardControl2_, &rewardControl3_, &rewardControl4_,
      &rewardControl5_, &rewardControl6_, &rewardControl7_};
  return chest >= 1 && chest <= kChests ? buttons[chest - 1]->get() : nullptr;
}

engine::Sprite* TaskLayer::chestGlow(int chest) const {
  const engine::RefPtr<engine::Sprite>* glows[] = {&lightSprite1_, &lightSprite2_, &lightSprite3_,
                                                   &lightSprite4_, &lightSprite5_, &lightSprite6_,
                                                   &lightSprite7_};
  return chest >= 1 && chest <= kChests ? glows[chest - 1]->get() : nullptr;
}

// Bounded by the length of the saved list, which can be shorter than the number of buttons. Valid
// only while chests_ is in chest order, as checkActiveReward leaves it.
PlayerActive* TaskLayer::chestRow(int chest) const {
  return chest >= 1 && chest <= chests_.size() ? dynamic_cast<PlayerActive*>(chests_.at(chest - 1))
                                               : nullptr;
}

void TaskLayer::checkActiveReward() {
  chests_ = inChestOrder(ActivityRewardDao::getInstance()->getPlayerTaskActiveReward());
  for (int chest = 1; chest <= kChests; ++chest) {
    const PlayerActive* row = chestRow(chest);
    engine::ControlButton* button = chestButton(chest);
    if (!row || !button)
      continue;  // a chest without a row keeps its face
    const int state = row->getState();
    // A chest not yet reached stays enabled, since pressing it shows its contents; only a claimed
    // one is switched off.
    button->setEnabled(state != kChestClaimed);
    showNode(button->getChildByTag(kClaimedMarkTag), state == kChestClaimed);
    showNode(chestGlow(chest), state == kChestReady);
  }
}

// A sender that is not a node has no tag to identify a chest and is ignored.
void TaskLayer::onReward(engine::Ref* sender, engine::Control::EventType event) {
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (button)
    onChestTouch(button->getTag(), event);
}

void TaskLayer::onChestTouch(int chest, engine::Control::EventType event) {
  PlayerActive* row = chestRow(chest);
  if (!row)
    return;
  using Event = engine::Control::EventType;
  // Touch-down and dragging back onto the button count as pressed; any other event passes false,
  // which hides the description again.
  const bool pressed = event == Event::TOUCH_DOWN || event == Event::DRAG_ENTER;
  switch (row->getState()) {
    case 0: {
      const ActivityRewardInfo* info = row->getActivityRewardInfo();
      UiService::getInstance()->showColorDesc(
          pressed, chestButton(chest),
          info ? LanguageService::getInstance()->getInternationString(info->getDesc()) : "");
      return;
    }
    case kChestReady:
      // Limited to touch-down because the handler also receives the later events of the same
      // press. The sound and the refresh follow only when the Dao grants the reward.
      if (event == Event::TOUCH_DOWN && ActivityRewardDao::getInstance()->getActivityReward(row)) {
        SoundService::getInstance()->playEffect("gq_rewards", false);
        // This replaces chests_, so row should not be used after it.
        checkActiveReward();
      }
      return;
    default:
      return;
  }
}

void TaskLayer::gotoPage(int taskType) {
  // The new screen is created while the argument is evaluated, so it exists before this layer
  // removes itself. Nothing after removeSelf uses this layer.
  const auto leaveFor = [this](engine::Layer* screen) {
    removeSelf();
    pushFromLobby(screen);
  };
  // Checked again here although canGoTo hides the go-to of these tasks while the key is unset; a
  // call that still arrives gets a message and the player stays on this screen.
  const auto drawOpen = [] {
    if (DictionaryDao::getInstance()->findIntValue("isWingmanOpen") != 0)
      return true;
    if (PopUpDialog* toast = PopUpDialog::getInstance())
      toast->showMessage(LanguageService::getInstance()->getInternationString("not_open3"));
    return false;
  };
  switch (taskType) {
    case EM_TASK_KILL:
    case EM_TASK_KILL_KIND_1:
    case EM_TASK_KILL_KIND_2:
    case EM_TASK_UNUSED:
    case EM_TASK_STAGE_GRADE:
    case EM_TASK_FRAME_EVENT:
      leaveFor(MapLayer::createInstance());
      return;
    case EM_TASK_WEAPON_LEVEL:
    case EM_TASK_STRENGTHEN:
      leaveFor(WeaponLayer::createInstance(kGunTab, 0));
      return;
    case EM_TASK_WINGMAN_LEVEL:
      leaveFor(WeaponLayer::createInstance(kDroneTab, 0));
      return;
    case EM_TASK_SKIN_LEVEL:
      leaveFor(SkinLayer::createInstance());
      return;
    case EM_TASK_TREASURE_DRAW:
      if (drawOpen())
        leaveFor(TreasureLayer::createInstance(kRouletteTab));
      return;
    case EM_TASK_WINGMAN_DRAW:
      if (drawOpen())
        leaveFor(TreasureLayer::createInstance(kWingmanDrawTab));
      return;
    case EM_TASK_ENDLESS:
      leaveFor(EndlessLayerNew::createInstance());
      return;
    case EM_TASK_BATTLE:
    case EM_TASK_STAGE_WIN:
      leaveFor(BattleChallengeLayer::createInstance());
      return;
    case EM_TASK_MONTH_CARD_16:
    case EM_TASK_MONTH_CARD_15: {
      // The mall opens over this screen, which stays; the closure holds it until the mall goes.
      const engine::RefPtr<TaskLayer> self(this);
      if (MallDialog* mall = MallDialog::showMallDialog(
              kMonthCardPage, nullptr, [] {}, false))
        mall->setCloseCallback([self] { self->update(); });
      return;
    }
    default:
      return;  // the share task and unknown types lead nowhere
  }
}

// beginClick can turn the press down, in which case there is neither sound nor pop. Going back
// pops just this scene, while gotoPage returns to the lobby first.
void TaskLayer::backCallback() {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  SceneManager::getInstance()->popScene();
}

// Paired with onExit: the page is reported open here and closed there under the same name, so both
// must change together. The base class runs first in each.
void TaskLayer::onEnter() {
  CCBLayer::onEnter();
  JniService::onUMPage(true, analytics_page::kTask);
  // The trace line the host's tours follow screens by.
  engine::log("screen: %s opened", kClassName);
}

void TaskLayer::onExit() {
  CCBLayer::onExit();
  JniService::onUMPage(false, analytics_page::kTask);
}
