// The strip above the exchange and discount pages of the activity centre, read from
// "Activity_titleDialog.ccbi" (root class "Activity_titleDialog"): with a goods id, the owned
// count of that goods ("x%d"; on "check_tips" the bare "%d", as after an exchange); without
// one (id 0), the discounts' renewal time "24:00". Its timelines "TL1" and "TL3" are the two
// pages' looks.
//
// Bound member: "numLabel" (label). Observes "check_tips" while in a scene. Owned through
// reference counting (autoreleased by `createInstance`); the page holds it. GL thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Label.h"

class ActivityNumberCell : public Screen<ActivityNumberCell> {
 public:
  static constexpr const char* kFileName = "Activity_titleDialog.ccbi";
  static constexpr const char* kClassName = "Activity_titleDialog";
  static constexpr const char* kRenewalTime = "24:00";

  CREATE_FUNC(ActivityNumberCell)
  static const Members& members();

  // Shows the owned count of the goods ("x%d"), or the renewal time for 0.
  void setItemId(int goodsId);
  [[nodiscard]] int getItemId() const { return goodsId_; }
  // Runs the timeline "TL<n>".
  void playTimeLine(int n);
  // Rewrites the count as the bare number (nothing for id 0).
  void checkTips();

  void onEnter() override;
  void onExit() override;

 protected:
  ActivityNumberCell() = default;

 private:
  engine::RefPtr<engine::Label> numLabel_;
  int goodsId_ = 0;
};
