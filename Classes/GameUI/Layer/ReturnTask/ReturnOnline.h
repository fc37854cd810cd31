// The online-time page of the returning-player dialog, read from "WelfareActivityLayer" (root
// class "WelfareActivityLayer"): up to three online steps of tab 2, one a row (goods
// "ccbItem<r>", description "targetLabel<r>", countdown "timeLabel<r>", claim button
// "receiveControl<r>" tagged r, "onReceive"); rows without a step are hidden.
//
// Every second (and once on entering) the first step not yet claimed counts down the time left
// (its target less its credited seconds less the seconds since the last check); a step whose time
// has come is credited (`PlayerReturnTaskDao::checkReturnTask`) and turns claimable, and holds
// back the later steps until it is claimed. A claim restarts the clock from the Dao's new check
// time.
//
// Owned through reference counting (autoreleased by `createInstance`); the dialog's content
// holds it, and it holds its steps. The timer runs only while it is in a scene. GL thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

class PlayerReturnTask;

class ReturnOnline : public Screen<ReturnOnline> {
 public:
  static constexpr const char* kFileName = "WelfareActivityLayer";
  static constexpr const char* kClassName = "WelfareActivityLayer";
  static constexpr int kTab = 2;
  static constexpr int kRows = 3;

  CREATE_FUNC(ReturnOnline)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  void setOnlineList(const ModelArray& steps) { steps_ = steps; }
  [[nodiscard]] const ModelArray& getOnlineList() const { return steps_; }
  [[nodiscard]] int64_t getLastCheckTime() const { return lastCheck_; }
  // One tick of the countdown (see the header comment).
  void timer();
  // The row's claim look, its countdown cleared.
  void checkReward(int row);

  void onReceive(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  ReturnOnline() = default;

 private:
  [[nodiscard]] engine::ControlButton* receiveButton(int row) const;
  [[nodiscard]] engine::Label* timeLabel(int row) const;
  [[nodiscard]] engine::Label* targetLabel(int row) const;
  [[nodiscard]] EveryDayRewardCell* goodsCell(int row) const;
  void readLastCheck();

  engine::RefPtr<EveryDayRewardCell> ccbItem1_, ccbItem2_, ccbItem3_;
  engine::RefPtr<engine::ControlButton> receiveControl1_, receiveControl2_, receiveControl3_;
  engine::RefPtr<engine::Label> timeLabel1_, timeLabel2_, timeLabel3_;
  engine::RefPtr<engine::Label> targetLabel1_, targetLabel2_, targetLabel3_;
  ModelArray steps_;
  int64_t lastCheck_ = 0;
};
