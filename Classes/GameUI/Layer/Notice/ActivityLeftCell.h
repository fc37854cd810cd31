// One tab of a tab list, read from "Activity_2Dialog" (root class "Activity_2Dialog", with the
// red dot "TipDialog" as the tag-1 child of "clickControl"). It works in two modes:
//   - a notice tab of the activity centre (`initNoticeData`): the notice's tab title, its badge
//     by "isShowLimit" (1 and 2 show a picture, any other value none) and a red dot while the
//     notice's activity has something to take (`hasSomethingToTake`);
//   - a tab of the returning-player dialog (`initReturnData`): a title shown as given, no badge,
//     and a red dot while that tab's tasks have a reward to claim.
// A press calls the select callback with (notice type or tab index, false); a notice tab also
// reports analytics event 399999, and the discount and VIP-gift tabs turn their red dot off for
// the rest of the run (the flags live in `NoticeDao`) and post "check_tips".
// While in a scene the cell recomputes its red dot on "check_tips".
//
// Bound members: "titleLabel", "timeLabel", "labelSprite", "clickControl". Selector: "onClick".
// Owned through reference counting (autoreleased by `createInstance`); the tab list holds it.
// The cell holds one reference to its notice. GL thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/TipsPoint.h"
#include "Model/Config/NoticeInfo.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace engine {
class ScrollView;
}

class ActivityLeftCell : public Screen<ActivityLeftCell> {
 public:
  static constexpr const char* kFileName = "Activity_2Dialog";
  static constexpr const char* kClassName = "Activity_2Dialog";
  static constexpr int kRedDotTag = 1;
  static constexpr int kNoticeMode = 1;
  static constexpr int kReturnMode = 2;
  // The analytics event of a notice tab's press.
  static constexpr int kClickEvent = 399999;
  static constexpr const char* kBadgeImages[] = {"ui/Text_CH/Activity_Label_1.png",
                                                 "ui/Text_CH/Activity_Label_2.png"};

  // Called with the notice type (notice tab) or the tab index (returning-player tab) and false.
  using SelectCallback = std::function<void(int, bool)>;

  CREATE_FUNC(ActivityLeftCell)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {TipsPoint::ownLoader(), ownLoader()};
  }

  // Whether a notice of the type has something to take now: the test behind a notice tab's red
  // dot (false for a type without one).
  [[nodiscard]] static bool hasSomethingToTake(int noticeType);

  // A notice tab: the notice is held; null shows an empty tab without a red dot.
  void initNoticeData(NoticeInfo* notice, SelectCallback callback);
  // A returning-player tab with the title text as given and the tab index.
  void initReturnData(const std::string& title, int index, SelectCallback callback);
  // A selected tab's button is disabled, an unselected one enabled.
  void setSelect(bool selected);
  // The button takes only touches inside the list's view and lets drags through to it.
  void setScrollView(engine::ScrollView* view);
  [[nodiscard]] NoticeInfo* getNoticeInfo() const { return notice_.get(); }
  int getMode() const { return mode_; }
  int getReturnIndex() const { return returnIndex_; }
  // Shows the red dot exactly while the tab's test holds.
  void checkTips();
  [[nodiscard]] bool isRedDotShown() const;

  void onClick(engine::Ref* sender, engine::Control::EventType event);
  void onEnter() override;
  void onExit() override;

 protected:
  ActivityLeftCell() = default;

 private:
  [[nodiscard]] engine::Node* redDot() const;
  void showBadge(int showLimit);
  // After a press of a notice tab: the discount and VIP-gift tabs lose their red dot.
  void clearOnceOnlyTips();

  engine::RefPtr<engine::Label> titleLabel_;
  engine::RefPtr<engine::Label> timeLabel_;
  engine::RefPtr<engine::Sprite> labelSprite_;
  engine::RefPtr<engine::ControlButton> clickControl_;
  engine::RefPtr<NoticeInfo> notice_;
  SelectCallback callback_;
  int mode_ = kNoticeMode;
  int returnIndex_ = 0;
};
