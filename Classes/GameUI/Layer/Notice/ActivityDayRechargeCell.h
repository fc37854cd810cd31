// The stand-in of the recharge pages of the activity centre: the daily recharge (kind 0, notice
// type 14) and the first recharge (kind 1, notice type 16). A panel of the page's size that
// names the class, its kind, the notice it shows and "not built yet" (`UnbuiltCell`).
//
// Owned through reference counting (autoreleased by `createInstance`); the page holds it. GL
// thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltCell.h"

class NoticeInfo;

enum EM_ACTIVITYDAYRECHARGECELL_TYPE {
  EM_ACTIVITYDAYRECHARGECELL_TYPE_DAY = 0,
  EM_ACTIVITYDAYRECHARGECELL_TYPE_FIRST = 1,
};

class ActivityDayRechargeCell : public UnbuiltCell {
 public:
  static constexpr float kWidth = 606.0f;
  static constexpr float kHeight = 320.0f;

  CREATE_FUNC(ActivityDayRechargeCell)
  [[nodiscard]] static ActivityDayRechargeCell* createInstance(
      EM_ACTIVITYDAYRECHARGECELL_TYPE kind);

  void setType(EM_ACTIVITYDAYRECHARGECELL_TYPE kind);
  EM_ACTIVITYDAYRECHARGECELL_TYPE getType() const { return kind_; }
  void initWithData(const NoticeInfo* notice);

 protected:
  ActivityDayRechargeCell() = default;

 private:
  EM_ACTIVITYDAYRECHARGECELL_TYPE kind_ = EM_ACTIVITYDAYRECHARGECELL_TYPE_DAY;
};
