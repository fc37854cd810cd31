// One row of a task list, read from "TaskCell" (root class "TaskCell", embedding the reward
// icon cells "Activity_sign_2Dialog"), in one of two forms.
//
// The daily-task form (`initWithData(PlayerTask*)`, the rows of `TaskLayer`) shows the task's
// description (its `TaskInfo` text with the target filled in), icon and progress, its gold or
// diamond reward and its activity points (goods 803). A finished task's claim button
// ("receiveControl", "onReceive") claims through `PlayerTaskDao::CompleteTask`; only a claim the
// Dao grants shows the goods, reports and runs the update closure, a refused one leaves the row
// as it was. A running task shows its go-to button ("switchControl", "onSwitch") unless the
// screen it leads to is closed (the save keys "isPvpOpen", "isEndlessOpen", "isWingmanOpen",
// "isSkinOpen"; a share task never has one); the go-to closure gets the task's type.
//
// The endless score-reward form (`initWithData(EndlessRewardInfo*)`, shown by the endless reward
// dialog) shows the reward's description, the score it needs ("endless_reward_score"), and the up
// to three goods of its gift pack (the reward's `TriggerGiftBagInfo`, its `GiftBagInfo` and their
// `GiftBagItemsInfo` entries) with their counts. Its claim button is in colour and works only
// while the player's best endless score has reached the reward's score and the reward's save key
// "ENDLESSREWARD<trigger id - 2000>" is not set; a claim sets the key and grants the goods in one
// save step and shows what was granted. A row that cannot be claimed takes no claim.
//
// Owned through reference counting; the list that shows it holds it. It holds one reference on
// the endless reward and its gift bag; the daily task is held by the screen's task list. GL
// thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Config/EndlessRewardInfo.h"
#include "Model/Config/TriggerGiftBagInfo.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

class PlayerTask;
class TaskInfo;

class TaskCell : public Screen<TaskCell> {
 public:
  static constexpr const char* kFileName = "TaskCell";
  static constexpr const char* kClassName = "TaskCell";
  static constexpr int kRewardSlots = 3;
  // The save key of a reward is this prefix and (trigger id - kRewardKeyBase).
  static constexpr const char* kRewardKeyPrefix = "ENDLESSREWARD";
  static constexpr int kRewardKeyBase = 2000;
  static constexpr const char* kRewardIcon = "ui/daoju/daoju_10028.png";
  // The goods of a task's points.
  static constexpr int kDailyPoints = 803;
  // The task states ("isDo").
  static constexpr int kRunning = 0;
  static constexpr int kFinished = 1;
  static constexpr int kClaimed = 2;

  CREATE_FUNC(TaskCell)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  // Shows the daily task; nothing for null.
  void initWithData(PlayerTask* task);
  // Shows the endless reward; nothing for null.
  void initWithData(EndlessRewardInfo* reward);
  // Lets a drag that starts on the buttons scroll the list.
  void setScrollView(engine::ScrollView* view);
  // Run after a granted claim of a daily task.
  void setUpdateCallback(std::function<void()> callback) { update_ = std::move(callback); }
  // Run with the task's type by the go-to.
  void setGotoCallback(std::function<void(int)> callback) { goto_ = std::move(callback); }
  // Sets the daily task's buttons from its state.
  void checkRewardButton();
  // The daily task shown, or null.
  [[nodiscard]] PlayerTask* getTask() const { return task_; }
  // The save key of the reward shown ("" without one).
  [[nodiscard]] std::string rewardKey() const;
  // Whether the reward shown can be claimed now.
  [[nodiscard]] bool canClaim() const;
  // Whether the go-to of a running task of the type leads to an open screen.
  [[nodiscard]] static bool canGoTo(int taskType);
  // Whether a task of the type pays its reward in diamonds (else in gold).
  [[nodiscard]] static bool paysDiamonds(int taskType);

  void onReceive(engine::Ref* sender, engine::Control::EventType event);
  void onSwitch(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  TaskCell() = default;

 private:
  void showTaskGoods(const TaskInfo& info);
  void claimTask();
  // The gift bag's goods: (goods id, count) of each slot with an entry, in slot order.
  [[nodiscard]] std::vector<std::pair<int, int>> rewardGoods() const;
  void showGoods();
  void showClaimButton();
  void claimReward();

  engine::RefPtr<engine::Sprite> iconSprite_;
  engine::RefPtr<engine::ControlButton> receiveControl_;
  engine::RefPtr<engine::ControlButton> switchControl_;
  engine::RefPtr<engine::Label> titleLabel_;
  engine::RefPtr<engine::Label> detailsLabel_;
  engine::RefPtr<EveryDayRewardCell> itemCCB1_;
  engine::RefPtr<EveryDayRewardCell> itemCCB2_;
  engine::RefPtr<EveryDayRewardCell> itemCCB3_;
  engine::RefPtr<engine::Label> res1Label_;
  engine::RefPtr<engine::Label> res2Label_;
  engine::RefPtr<engine::Label> res3Label_;
  PlayerTask* task_ = nullptr;
  engine::RefPtr<EndlessRewardInfo> reward_;
  engine::RefPtr<TriggerGiftBagInfo> gift_;
  std::function<void()> update_;
  std::function<void(int)> goto_;
};
