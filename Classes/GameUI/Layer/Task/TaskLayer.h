// The daily-task screen, read from "TaskLayer" (root class "TaskLayer", with the title bar
// "TopCell" and the rows "TaskCell"), pushed as a scene over the lobby.
//
// It lists today's tasks (`TaskService::getShowTask`: finished, running, claimed) as `TaskCell`
// rows in a vertical scroll view of the size of "contentLayer", the first task at the top and row
// k tagged k + 1; shows the activity points (goods 803 in "active_dayLabel", 804 in
// "active_weeksLabel"), a bar of the daily points against the fifth chest's target (never above
// 100 %, and 0 % while there is no fifth chest), and the seven activity chests
// ("rewardControl1" to "rewardControl7", each with its claimed mark as child tag 1, and their
// glows "lightSprite1" to "lightSprite7"). A chest that can be claimed opens on the touch-down of
// its button; a chest still to reach shows its contents while it is pressed.
//
// A claimed task refreshes the rows in place (`update`), keeping the scroll offset. A running
// task's go-to (`gotoPage`) returns to the lobby and pushes the screen where tasks of its type
// are done, or opens the month-card mall over this screen (its close refreshes the rows), or
// tells that the roulette or wingman draw is not open yet ("not_open3").
//
// Owned through reference counting (autoreleased by `createInstance`); its scene retains it. It
// holds the task list and the chest list. GL thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Task/TaskCell.h"
#include "GameUI/Layer/Tips/TopCell.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

class PlayerActive;

class TaskLayer : public Screen<TaskLayer> {
 public:
  static constexpr const char* kFileName = "TaskLayer";
  static constexpr const char* kClassName = "TaskLayer";
  static constexpr int kChests = 7;
  // The chest whose target is the bar's goal.
  static constexpr int kGoalChest = 5;
  static constexpr float kRowGap = 12.0f;
  static constexpr int kWeeklyPoints = 804;
  // The chest's child that marks it claimed.
  static constexpr int kClaimedMarkTag = 1;

  CREATE_FUNC(TaskLayer)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  // Builds the rows, the point labels, the bar and the chests.
  void initWithData();
  // Fills the rows again from a fresh task list, keeping the scroll offset, and refreshes the
  // points, the bar and the chests.
  void update();
  // Reads the chest list again and sets each chest's face.
  void checkActiveReward();
  // Leaves for the screen where tasks of the type are done (see the header comment).
  void gotoPage(int taskType);
  void backCallback();

  [[nodiscard]] const ModelArray& getTaskList() const { return taskList_; }
  void setTaskList(const ModelArray& tasks) { taskList_ = tasks; }
  [[nodiscard]] const ModelArray& getActiveReward() const { return chests_; }
  void setActiveReward(const ModelArray& chests) { chests_ = chests; }
  [[nodiscard]] engine::ScrollView* getScrollView() const { return scrollView_.get(); }
  [[nodiscard]] engine::ProgressTimer* getBar() const { return bar_.get(); }
  // The bar's percentage for the points against the goal: 0 without a goal, at most 100.
  [[nodiscard]] static float barPercentage(int points, int goal);

  // A chest's button: tag 1 to 7.
  void onReward(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  TaskLayer() = default;

 private:
  void buildRows();
  void showPoints();
  [[nodiscard]] TaskCell* rowAt(int tag) const;
  // The chest button and glow of chest 1 to 7 (null when the file lacks them).
  [[nodiscard]] engine::ControlButton* chestButton(int chest) const;
  [[nodiscard]] engine::Sprite* chestGlow(int chest) const;
  // The chest's row of the chest list, or null.
  [[nodiscard]] PlayerActive* chestRow(int chest) const;
  void onChestTouch(int chest, engine::Control::EventType event);

  engine::RefPtr<TopCell> topCCB_;
  engine::RefPtr<engine::Node> upNode_;
  engine::RefPtr<engine::Node> nestedNode_;
  engine::RefPtr<engine::Node> bjScale9_;
  engine::RefPtr<engine::Node> contentLayer_;
  engine::RefPtr<engine::Label> activeDayLabel_;
  engine::RefPtr<engine::Label> activeWeeksLabel_;
  engine::RefPtr<engine::Sprite> stripSprite_;
  engine::RefPtr<engine::ControlButton> rewardControl1_, rewardControl2_, rewardControl3_,
      rewardControl4_, rewardControl5_, rewardControl6_, rewardControl7_;
  engine::RefPtr<engine::Sprite> lightSprite1_, lightSprite2_, lightSprite3_, lightSprite4_,
      lightSprite5_, lightSprite6_, lightSprite7_;
  engine::RefPtr<engine::ScrollView> scrollView_;
  engine::RefPtr<engine::ProgressTimer> bar_;
  ModelArray taskList_;
  ModelArray chests_;
  int pointsGoal_ = 0;
};
