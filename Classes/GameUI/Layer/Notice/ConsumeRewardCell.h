// The stand-in of one tier of the spending pages of the activity centre (notice type 12: money
// spent, 13: diamonds spent): a panel of the row's size that names the class, the tier, its
// progress and "not built yet" (`UnbuiltCell`), with the tier's progress bar state so that the
// page can show the bar of the next tier to reach only.
//
// Progress: 100 % once the tier is taken as often as its "exchangeNum" allows or the amount
// spent (save key "activity_cost_rmb" for type 12, "cost_diamond" for 13) reaches the tier's
// need; otherwise the amount over the need.
//
// Owned through reference counting (autoreleased by `createInstance`); the page holds it. GL
// thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltCell.h"
#include "Model/Base/ModelBase.h"

namespace engine {
class ScrollView;
}

class ConsumeRewardCell : public UnbuiltCell {
 public:
  static constexpr float kWidth = 606.0f;
  static constexpr float kHeight = 110.0f;

  CREATE_FUNC(ConsumeRewardCell)
  [[nodiscard]] static ConsumeRewardCell* createInstance() {
    return make<ConsumeRewardCell>("ConsumeRewardCell", engine::Size(kWidth, kHeight));
  }

  void initWithData(const ModelArray& tier);
  [[nodiscard]] int getTier() const { return tier_; }
  [[nodiscard]] float getPercent() const { return percent_; }
  // True while the bar stands below 100 % (the name says the opposite; the page relies on it).
  [[nodiscard]] bool isProgressFull() const { return percent_ < 100.0f; }
  void showProgress(bool shown) { progressShown_ = shown; }
  [[nodiscard]] bool isProgressShown() const { return progressShown_; }
  void setScrollView(engine::ScrollView* view) { scrollView_ = view; }
  [[nodiscard]] engine::ScrollView* getScrollView() const { return scrollView_; }

 protected:
  ConsumeRewardCell() = default;

 private:
  int tier_ = 0;
  float percent_ = 0.0f;
  bool progressShown_ = false;
  engine::ScrollView* scrollView_ = nullptr;  // the page's view, which outlives the cell
};
