// The stand-in of the month-card page of the activity centre (notice type 15): a panel of the
// page's size that names the class and "not built yet" (`UnbuiltCell`).
//
// Owned through reference counting (autoreleased by `createInstance`); the page holds it. GL
// thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltCell.h"

class ActivityMonthCardCell : public UnbuiltCell {
 public:
  static constexpr float kWidth = 606.0f;
  static constexpr float kHeight = 330.0f;

  CREATE_FUNC(ActivityMonthCardCell)
  [[nodiscard]] static ActivityMonthCardCell* createInstance() {
    return make<ActivityMonthCardCell>("ActivityMonthCardCell", engine::Size(kWidth, kHeight));
  }

 protected:
  ActivityMonthCardCell() = default;
};
