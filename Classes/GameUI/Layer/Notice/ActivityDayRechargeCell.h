// The recharge pages of the activity centre, read from "Activity_dailyprizeDialog.ccbi" (root
// class "Activity_dailyprizeDialog", with the reward icons "Activity_sign_2Dialog"): the daily
// recharge (kind 0, notice type 14, timeline "TL1") and the first recharge (kind 1, notice type
// 16, timeline "TL2"); the kind's timeline runs each time the page enters the scene.
//
// Daily recharge: the notice's first three items in "ccbItem1" to "ccbItem3" (a notice with
// more writes no icon past the third; the claim grants them all). Nothing bought today: the buy
// button; bought today and the gift open (`NoticeDao::isTodayRMBCanReward`): the claim button;
// bought and claimed: the claim button, disabled and grey, until the daily reset. First
// recharge: the first item in the middle icon and the claim button, lit only while
// `NoticeDao::isFirstRMBCanReward` holds.
//
// A claim is the Dao's (it takes a gift only while it is open): sound and "check_tips" follow a
// granted claim only. The buy button opens the mall's diamond page, which refreshes the page
// when it closes; with "code_type" 3 or 6 there is no mall and the button only refreshes. The
// page observes "check_tips" from its loading until it is destroyed, also while its tab is not
// shown, and fills itself again on it.
//
// Bound members: "numLabel" (not written), "buyControl", "receiveControl", "ccbItem1" to
// "ccbItem3". Selectors: "onBuy", "onReceive". Owned through reference counting (autoreleased
// by `createInstance`); the activity centre's page cache holds it. GL thread only.
#pragma once

#include <vector>

#include "GameUI/Layer/Notice/ActivityMall.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

class NoticeInfo;

enum EM_ACTIVITYDAYRECHARGECELL_TYPE {
  EM_ACTIVITYDAYRECHARGECELL_TYPE_DAY = 0,
  EM_ACTIVITYDAYRECHARGECELL_TYPE_FIRST = 1,
};

class ActivityDayRechargeCell : public Screen<ActivityDayRechargeCell> {
 public:
  static constexpr const char* kFileName = "Activity_dailyprizeDialog.ccbi";
  static constexpr const char* kClassName = "Activity_dailyprizeDialog";
  static constexpr int kIcons = 3;
  static constexpr int kMallDiamondPage = activity_mall::kDiamondPage;

  CREATE_FUNC(ActivityDayRechargeCell)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {EveryDayRewardCell::ownLoader(), ownLoader()};
  }
  [[nodiscard]] static ActivityDayRechargeCell* createInstance(
      EM_ACTIVITYDAYRECHARGECELL_TYPE kind);
  ~ActivityDayRechargeCell() override;

  void setType(EM_ACTIVITYDAYRECHARGECELL_TYPE kind) { kind_ = kind; }
  [[nodiscard]] EM_ACTIVITYDAYRECHARGECELL_TYPE getType() const { return kind_; }
  // Fills the page from the save; null leaves it as it is.
  void initWithData(const NoticeInfo* notice);

  [[nodiscard]] engine::ControlButton* getBuyControl() const { return buyControl_.get(); }
  [[nodiscard]] engine::ControlButton* getReceiveControl() const { return receiveControl_.get(); }
  // Icon 1 to 3; null for another.
  [[nodiscard]] EveryDayRewardCell* icon(int number) const;

  void onBuy(engine::Ref* sender, engine::Control::EventType event);
  void onReceive(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;

 protected:
  ActivityDayRechargeCell() = default;

 private:
  // The notice type of the kind: 14 or 16.
  [[nodiscard]] int noticeType() const;
  void refresh();
  void showDailyRecharge();
  void showFirstRecharge();
  [[nodiscard]] bool claim();

  engine::RefPtr<engine::Label> numLabel_;
  engine::RefPtr<engine::ControlButton> buyControl_;
  engine::RefPtr<engine::ControlButton> receiveControl_;
  engine::RefPtr<EveryDayRewardCell> ccbItem1_;
  engine::RefPtr<EveryDayRewardCell> ccbItem2_;
  engine::RefPtr<EveryDayRewardCell> ccbItem3_;
  EM_ACTIVITYDAYRECHARGECELL_TYPE kind_ = EM_ACTIVITYDAYRECHARGECELL_TYPE_DAY;
  bool filled_ = false;  // whether `initWithData` was given its notice
};
