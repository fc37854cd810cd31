// The month-card page of the activity centre (notice type 15), read from
// "Activity_cardDialog.ccbi" (root class "Activity_cardDialog", with the reward icons
// "Activity_sign_2Dialog"): the month card (pay type 15: "textLabel1", "buyControl1", icons
// "propCCB1" to "propCCB3") and the week card (pay type 16: "textLabel2", "buyControl2", icons
// "propCCB4" to "propCCB6"), each with its day's diamonds, item and gold.
//
// A card's face is read by date (`MonthCardClaim::faceOf`, as the claim and the mall read it),
// so a card claimed on an earlier day shows claimable: to buy, its text and the buy caption;
// claimable, its text with the days left and the claim caption; claimed today, the same text
// with the received caption, disabled and grey. The button of a card to buy opens the mall's
// card page; of a claimable card claims the day (`PayInfoDao::rewardCard`, which posts
// "check_tips" when it grants); of a card claimed today does nothing. While in the scene the
// page observes "check_tips" and fills itself again.
//
// Selectors: "onBuy1" (month card), "onBuy2" (week card). Owned through reference counting
// (autoreleased by `createInstance`); the activity centre's page holds it. GL thread only.
#pragma once

#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

class ActivityMonthCardCell : public Screen<ActivityMonthCardCell> {
 public:
  static constexpr const char* kFileName = "Activity_cardDialog.ccbi";
  static constexpr const char* kClassName = "Activity_cardDialog";
  static constexpr int kCaptionTag = 1;
  static constexpr int kMallCardPage = 4;
  static constexpr const char* kBuyCaption = "ui/Hero/Hero_Text_Buy.png";
  static constexpr const char* kClaimCaption = "ui/HomePage/Home_Text_Receive_1.png";
  static constexpr const char* kClaimedCaption = "ui/HomePage/Home_Text_Receive_5.png";

  CREATE_FUNC(ActivityMonthCardCell)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {EveryDayRewardCell::ownLoader(), ownLoader()};
  }

  // Shows both cards from the save.
  void initUi();

  // The button and label of the month card (1) or the week card (2); null for another.
  [[nodiscard]] engine::ControlButton* buyControl(int card) const;
  [[nodiscard]] engine::Label* textLabel(int card) const;

  void onBuy1(engine::Ref* sender, engine::Control::EventType event);
  void onBuy2(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  ActivityMonthCardCell() = default;

 private:
  struct Card;
  void showCard(const Card& card);
  void press(const Card& card);

  engine::RefPtr<engine::Label> textLabel1_;
  engine::RefPtr<engine::Label> textLabel2_;
  engine::RefPtr<engine::ControlButton> buyControl1_;
  engine::RefPtr<engine::ControlButton> buyControl2_;
  engine::RefPtr<EveryDayRewardCell> propCCB1_;
  engine::RefPtr<EveryDayRewardCell> propCCB2_;
  engine::RefPtr<EveryDayRewardCell> propCCB3_;
  engine::RefPtr<EveryDayRewardCell> propCCB4_;
  engine::RefPtr<EveryDayRewardCell> propCCB5_;
  engine::RefPtr<EveryDayRewardCell> propCCB6_;
};
