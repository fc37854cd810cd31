// One row of a task list, read from "TaskCell" (root class "TaskCell", embedding the reward
// icon cells "Activity_sign_2Dialog"). Built here in its endless score-reward form: the row of
// an `EndlessRewardInfo`, shown by the endless reward dialog.
//
// An endless reward row shows the reward's description, the score it needs
// ("endless_reward_score"), and the up to three goods of its gift pack (the reward's
// `TriggerGiftBagInfo`, its `GiftBagInfo` and their `GiftBagItemsInfo` entries) with their
// counts. Its claim button ("receiveControl", "onReceive") is in colour and works only while
// the player's best endless score has reached the reward's score and the reward's save key
// "ENDLESSREWARD<trigger id - 2000>" is not set; a claim grants the goods, sets the key at once
// and shows what was granted. A row that cannot be claimed takes no claim.
//
// Owned through reference counting; the list that shows it holds it. It holds one reference
// on the reward and its gift bag. GL thread only.
#pragma once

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

class TaskCell : public Screen<TaskCell> {
 public:
  static constexpr const char* kFileName = "TaskCell";
  static constexpr const char* kClassName = "TaskCell";
  static constexpr int kRewardSlots = 3;
  // The save key of a reward is this prefix and (trigger id - kRewardKeyBase).
  static constexpr const char* kRewardKeyPrefix = "ENDLESSREWARD";
  static constexpr int kRewardKeyBase = 2000;
  static constexpr const char* kRewardIcon = "ui/daoju/daoju_10028.png";

  CREATE_FUNC(TaskCell)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  // Shows the endless reward; nothing for null.
  void initWithData(EndlessRewardInfo* reward);
  // Lets a drag that starts on the buttons scroll the list.
  void setScrollView(engine::ScrollView* view);
  // The save key of the reward shown ("" without one).
  [[nodiscard]] std::string rewardKey() const;
  // Whether the reward shown can be claimed now.
  [[nodiscard]] bool canClaim() const;

  void onReceive(engine::Ref* sender, engine::Control::EventType event);
  void onSwitch(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  TaskCell() = default;

 private:
  // The gift bag's goods: (goods id, count) of each slot with an entry, in slot order.
  [[nodiscard]] std::vector<std::pair<int, int>> rewardGoods() const;
  void showGoods();
  void showClaimButton();
  void claim();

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
  engine::RefPtr<EndlessRewardInfo> reward_;
  engine::RefPtr<TriggerGiftBagInfo> gift_;
};
