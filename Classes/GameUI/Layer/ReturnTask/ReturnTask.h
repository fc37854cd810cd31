// The task page of the returning-player dialog, read from "WelfareTaskLayer" (root class
// "WelfareTaskLayer"): up to three task rows of tab 3 (in row nodes tagged 1 to 3: icon
// "iconSprite<r>", description "detailsLabel<r>", progress "numLabel<r>", go button
// "switchControl<r>", "onSwitch"), and, when the tab's last task is its final reward (type 6), that
// reward's goods ("ccbItem1" to "ccbItem4") and claim button ("receiveControl", "onReceive").
// Rows without a task are hidden, as is the final reward without its task. A completed row's go
// button turns grey with "completed"; a PVP row has none while "isPvpOpen" is 0.
//
// Owned through reference counting (autoreleased by `createInstance`); the dialog's content
// holds it, and it holds its tasks. GL thread only.
#pragma once

#include <functional>
#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class PlayerReturnTask;

class ReturnTask : public Screen<ReturnTask> {
 public:
  static constexpr const char* kFileName = "WelfareTaskLayer";
  static constexpr const char* kClassName = "WelfareTaskLayer";
  static constexpr int kTab = 3;
  static constexpr int kRows = 3;
  static constexpr int kFinalType = 6;
  static constexpr int kPvpType = 3;

  CREATE_FUNC(ReturnTask)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  void setTaskList(const ModelArray& tasks) { tasks_ = tasks; }
  [[nodiscard]] const ModelArray& getTaskList() const { return tasks_; }
  void setGotoCallback(std::function<void(int)> callback) { goto_ = std::move(callback); }
  // The look of task i (from 0): the final reward's claim button, or a completed row's button.
  void checkReward(int index);
  // The final reward's task (the list's last, of type 6), or null.
  [[nodiscard]] PlayerReturnTask* finalTask() const;

  void onSwitch(engine::Ref* sender, engine::Control::EventType event);
  void onReceive(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  ReturnTask() = default;

 private:
  void showRow(int row, const PlayerReturnTask* task);
  [[nodiscard]] engine::ControlButton* switchButton(int row) const;

  engine::RefPtr<engine::Sprite> iconSprite1_, iconSprite2_, iconSprite3_;
  engine::RefPtr<engine::ControlButton> switchControl1_, switchControl2_, switchControl3_;
  engine::RefPtr<engine::Label> titleLabel1_, titleLabel2_, titleLabel3_;
  engine::RefPtr<engine::Label> numLabel1_, numLabel2_, numLabel3_;
  engine::RefPtr<engine::Label> detailsLabel1_, detailsLabel2_, detailsLabel3_;
  engine::RefPtr<engine::ControlButton> receiveControl_;
  engine::RefPtr<EveryDayRewardCell> ccbItem1_, ccbItem2_, ccbItem3_, ccbItem4_;
  ModelArray tasks_;
  std::function<void(int)> goto_;
};
