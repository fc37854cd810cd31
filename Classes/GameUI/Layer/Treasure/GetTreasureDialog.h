// The pop-up of one weekly roulette chest, read from "Treasure_DrawDialog" (root class
// "Treasure_DrawDialog", with the reward cell "Activity_sign_2Dialog"): the chest's one to four
// goods ("propCCB1" to "propCCB4"), the week's draws ("amountLabel") and, while the chest is
// still closed, the draws it still needs ("againAmountLabel") and the price of one draw
// ("priceLabel"). The timeline of its number of goods n lays it out: "TL<n>" for a closed chest
// (the draw button "diamondOpenControl4" and "toCompleteControl"), "TL<n>_1" for a reached
// one (the claim button "receiveControl"); a claimed chest runs none.
//
// "onReceive" claims a reached chest (`ActivityRewardDao::getActivityReward`: the goods and
// their dialog), plays "gq_rewards", reports 312000 "draw_reward" with the chest's target,
// posts "check_tips" and closes; a claim the save refuses reports nothing and leaves the
// dialog open. "onDiamondOpen" runs the draw callback (one draw on the roulette page) and
// closes; "onToComplete", "onClose" and a tap that begins and ends outside "closeNode" close.
// Every button plays "zy_button" first.
//
// Owned through reference counting (autoreleased by `createInstance`); the running scene holds
// it as the overlay "GetTreasureDialog", and it holds its chest row and the draw callback.
// GL thread only.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Data/PlayerActive.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

class GetTreasureDialog : public Screen<GetTreasureDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "Treasure_DrawDialog";
  static constexpr const char* kClassName = "Treasure_DrawDialog";
  static constexpr const char* kOverlayName = "GetTreasureDialog";
  static constexpr int kItems = 4;
  static constexpr int kOpen = 0;
  static constexpr int kReached = 1;

  CREATE_FUNC(GetTreasureDialog)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {EveryDayRewardCell::ownLoader(), ownLoader()};
  }
  // The timeline of a chest in the state with that many goods; null when none runs.
  [[nodiscard]] static const char* timelineFor(int state, int items);

  void initWithData(PlayerActive* chest, int price);
  void setDrawCallback(std::function<void()> callback) { drawCallback_ = std::move(callback); }
  [[nodiscard]] PlayerActive* getChest() const { return chest_.get(); }

  void onReceive(engine::Ref* sender, engine::Control::EventType event);
  void onToComplete(engine::Ref* sender, engine::Control::EventType event);
  void onDiamondOpen(engine::Ref* sender, engine::Control::EventType event);
  void onClose(engine::Ref* sender, engine::Control::EventType event);

  [[nodiscard]] bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberVariableName,
                                               engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

 protected:
  GetTreasureDialog() = default;
  void releaseBoundMembers() override;

 private:
  engine::RefPtr<engine::Label> amountLabel_;
  engine::RefPtr<engine::Label> againAmountLabel_;
  engine::RefPtr<engine::Label> priceLabel_;
  engine::RefPtr<engine::ControlButton> receiveControl_;
  engine::RefPtr<engine::ControlButton> toCompleteControl_;
  engine::RefPtr<engine::ControlButton> diamondOpenControl4_;
  engine::RefPtr<engine::Node> closeNode_;
  std::array<engine::RefPtr<EveryDayRewardCell>, kItems> items_;

  engine::RefPtr<PlayerActive> chest_;
  std::function<void()> drawCallback_;
};
