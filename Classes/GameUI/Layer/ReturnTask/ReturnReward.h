// The welcome-gift page of the returning-player dialog, read from "WelfareRewardLayer" (root
// class "WelfareRewardLayer"): the first task of tab 1 with its up to three goods ("ccbItem1" to
// "ccbItem3"), the time away from the save key "lost_time" in whole days ("dayLabel") and the
// remaining whole hours ("timeLabel"), and its claim button ("receiveControl", "onReceive"),
// which takes the claimed look once the gift is claimed. Without a task of tab 1 the page shows
// no goods and claims nothing.
//
// Owned through reference counting (autoreleased by `createInstance`); the dialog's content
// holds it, and it holds its task. GL thread only.
#pragma once

#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Data/PlayerReturnTask.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

class ReturnReward : public Screen<ReturnReward> {
 public:
  static constexpr const char* kFileName = "WelfareRewardLayer";
  static constexpr const char* kClassName = "WelfareRewardLayer";
  static constexpr int kTab = 1;

  CREATE_FUNC(ReturnReward)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  // The days and remaining hours of a time away in seconds.
  static void daysAndHours(long long seconds, int& days, int& hours);
  [[nodiscard]] PlayerReturnTask* getTask() const { return task_.get(); }

  void onReceive(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  ReturnReward() = default;

 private:
  engine::RefPtr<EveryDayRewardCell> ccbItem1_;
  engine::RefPtr<EveryDayRewardCell> ccbItem2_;
  engine::RefPtr<EveryDayRewardCell> ccbItem3_;
  engine::RefPtr<engine::ControlButton> receiveControl_;
  engine::RefPtr<engine::Label> dayLabel_;
  engine::RefPtr<engine::Label> timeLabel_;
  engine::RefPtr<PlayerReturnTask> task_;
};
