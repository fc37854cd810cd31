// One tier of the spending pages of the activity centre (notice type 12: money spent, 13:
// diamonds spent), read from "Activity_prizeDialog.ccbi" (root class "Activity_prizeDialog",
// with the reward icons "Activity_sign_2Dialog"): up to four gifts ("propCCB1" to "propCCB4";
// a tier of more shows four and grants all), the target ("describeLabel", on "buleSprite"),
// the progress text ("describeLabel2"), the bar made from "activeSprite" in "scheduleNode",
// and the claim button "receiveControl" (its tag-1 child: the caption picture).
//
// Progress: 100 % once the tier is taken as often as its "exchangeNum" allows (the received
// caption) or the amount spent (save key "activity_cost_rmb" for type 12, "cost_diamond" for
// 13) reaches the tier's need (the claim lit); otherwise the amount over the need, with
// "spent/need". A claim is the Dao's: sound, refill and "check_tips" follow a granted one only.
//
// Owned through reference counting (autoreleased by `createInstance`); the page holds it and
// it retains its tier. GL thread only.
#pragma once

#include <string>
#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Sprite.h"

namespace engine {
class ScrollView;
}

class ConsumeRewardCell : public Screen<ConsumeRewardCell> {
 public:
  static constexpr const char* kFileName = "Activity_prizeDialog.ccbi";
  static constexpr const char* kClassName = "Activity_prizeDialog";
  static constexpr float kWidth = 606.0f;
  static constexpr float kHeight = 110.0f;
  static constexpr int kIcons = 4;
  static constexpr int kCaptionTag = 1;
  static constexpr float kPlateMargin = 130.0f;
  static constexpr const char* kReceivedCaption = "ui/HomePage/Home_Text_Receive_5.png";

  CREATE_FUNC(ConsumeRewardCell)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {EveryDayRewardCell::ownLoader(), ownLoader()};
  }

  void initWithData(const ModelArray& tier);
  [[nodiscard]] int getTier() const { return tier_; }
  [[nodiscard]] float getPercent() const { return percent_; }
  // True while the bar stands below 100 % (the name says the opposite; the page relies on it).
  [[nodiscard]] bool isProgressFull() const { return percent_ < 100.0f; }
  void showProgress(bool shown);
  [[nodiscard]] bool isProgressShown() const { return progressShown_; }
  // Links the icons and the claim button to the view; the button stops swallowing touches.
  void setScrollView(engine::ScrollView* view);
  [[nodiscard]] engine::ScrollView* getScrollView() const { return scrollView_; }

  [[nodiscard]] engine::ControlButton* getReceiveControl() const { return receiveControl_.get(); }
  [[nodiscard]] engine::Label* getTargetLabel() const { return describeLabel_.get(); }
  [[nodiscard]] engine::Label* getProgressLabel() const { return describeLabel2_.get(); }
  [[nodiscard]] engine::ProgressTimer* getBar() const { return bar_.get(); }

  // The amount of a money target: with "code_type" 5 the currency part of ShopInfo 1's price
  // text (up to its first blank) and the amount with two decimals; otherwise the amount alone.
  [[nodiscard]] static std::string moneyText(float amount);

  void onReceive(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  ConsumeRewardCell() = default;

 private:
  void showGifts();
  void showTarget(int noticeType, float need);
  void setPercent(float percent);

  engine::RefPtr<EveryDayRewardCell> propCCB1_;
  engine::RefPtr<EveryDayRewardCell> propCCB2_;
  engine::RefPtr<EveryDayRewardCell> propCCB3_;
  engine::RefPtr<EveryDayRewardCell> propCCB4_;
  engine::RefPtr<engine::Label> describeLabel_;
  engine::RefPtr<engine::Label> describeLabel2_;
  engine::RefPtr<engine::Sprite> activeSprite_;
  engine::RefPtr<engine::ControlButton> receiveControl_;
  engine::RefPtr<engine::Node> scheduleNode_;
  engine::RefPtr<engine::Scale9Sprite> buleSprite_;

  engine::RefPtr<engine::ProgressTimer> bar_;
  ModelArray tierItems_;
  int tier_ = 0;
  float percent_ = 0.0f;
  bool progressShown_ = false;
  engine::ScrollView* scrollView_ = nullptr;  // the page's view, which outlives the cell
};
