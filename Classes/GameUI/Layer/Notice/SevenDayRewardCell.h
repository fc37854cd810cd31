// The stand-in of the seven-day page of the activity centre (notice type 6): a panel of the
// page's size that names the class, the notice it shows and "not built yet" (`UnbuiltCell`).
// The activity centre builds it, fills it with its notice and hands it the page's scroll view.
//
// Owned through reference counting (autoreleased by `createInstance`); the page holds it. GL
// thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltCell.h"

class NoticeInfo;

namespace engine {
class ScrollView;
}

class SevenDayRewardCell : public UnbuiltCell {
 public:
  static constexpr float kWidth = 606.0f;
  static constexpr float kHeight = 300.0f;

  CREATE_FUNC(SevenDayRewardCell)
  [[nodiscard]] static SevenDayRewardCell* createInstance();

  void initWithData(const NoticeInfo* notice);
  void setScrollView(engine::ScrollView* view) { scrollView_ = view; }
  [[nodiscard]] engine::ScrollView* getScrollView() const { return scrollView_; }

 protected:
  SevenDayRewardCell() = default;

 private:
  engine::ScrollView* scrollView_ = nullptr;  // the page's view, which outlives the cell
};
