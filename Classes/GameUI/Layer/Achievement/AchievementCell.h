// One step of an achievement chain in its dialog, read from "Achievement_2Cell" (root class
// "Achievement_2Cell", reward cells "Activity_sign_2Dialog"): up to three rewards with their
// counts, the goal text, and the claim button in one of three looks: claimable (enabled,
// "Home_Text_Receive_1", highlight shown), in progress ("Home_Text_Receive_6") and claimed
// ("Home_Text_Receive_5"), both disabled and grey without highlight. The button's child with
// tag 1 is its text picture, tag 2 its highlight.
//
// A claim (`onReceive`) records the step and grants its rewards in one save step
// (`achievement_claim::claim`), shows them (`GetDialog`) and posts "update_achievement" with
// the step's type; a refused save changes nothing, and a step not claimable is only the click
// sound.
//
// Owned through reference counting (autoreleased by `createInstance`); its dialog holds it.
// It holds one reference on the row it shows. GL thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Tips/TipsPoint.h"
#include "Model/Data/PlayerAchievement.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

class AchievementCell : public Screen<AchievementCell> {
 public:
  static constexpr const char* kFileName = "Achievement_2Cell";
  static constexpr const char* kClassName = "Achievement_2Cell";
  static constexpr int kRewardSlots = 3;
  static constexpr int kTextPictureTag = 1;
  static constexpr int kHighlightTag = 2;

  CREATE_FUNC(AchievementCell)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {{EveryDayRewardCell::kClassName, CCBLayerLoader<EveryDayRewardCell>::loader()},
            {TipsPoint::kClassName, CCBLayerLoader<TipsPoint>::loader()},
            ownLoader()};
  }

  // Draws one step; nothing for null.
  void initWithData(PlayerAchievement* row);
  [[nodiscard]] PlayerAchievement* getPlayerAchievement() const { return row_.get(); }
  [[nodiscard]] engine::ControlButton* getReceiveControl() const { return receiveControl_.get(); }
  [[nodiscard]] EveryDayRewardCell* rewardCell(int slot) const;

  void onReceive(engine::Ref* sender, engine::Control::EventType event);

 protected:
  AchievementCell() = default;

 private:
  void showReward(int slot, int goodsId, int count);
  void showButton(int isget);

  engine::RefPtr<EveryDayRewardCell> propccb1_;
  engine::RefPtr<EveryDayRewardCell> propccb2_;
  engine::RefPtr<EveryDayRewardCell> propccb3_;
  engine::RefPtr<engine::Label> amountLabel1_;
  engine::RefPtr<engine::Label> amountLabel2_;
  engine::RefPtr<engine::Label> amountLabel3_;
  engine::RefPtr<engine::Label> achievementDetailsLabel_;
  engine::RefPtr<engine::ControlButton> receiveControl_;
  engine::RefPtr<PlayerAchievement> row_;
};
