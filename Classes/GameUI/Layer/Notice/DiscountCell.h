// The stand-in of one offer of the discount page of the activity centre (notice type 8), two
// to a row: a panel of the offer's size that names the class, the item it shows and "not built
// yet" (`UnbuiltCell`). The page tells the right-hand offer not to draw past its edge
// (`setShowOutside`).
//
// Owned through reference counting (autoreleased by `createInstance`); the page holds it. GL
// thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltCell.h"

class NoticeItemInfo;

namespace engine {
class ScrollView;
}

class DiscountCell : public UnbuiltCell {
 public:
  static constexpr float kWidth = 303.0f;
  static constexpr float kHeight = 150.0f;

  CREATE_FUNC(DiscountCell)
  [[nodiscard]] static DiscountCell* createInstance() {
    return make<DiscountCell>("DiscountCell", engine::Size(kWidth, kHeight));
  }

  void initWithData(const NoticeItemInfo* item);
  [[nodiscard]] int getItemId() const { return itemId_; }
  void setScrollView(engine::ScrollView* view) { scrollView_ = view; }
  [[nodiscard]] engine::ScrollView* getScrollView() const { return scrollView_; }
  void setShowOutside(bool show) { showOutside_ = show; }
  [[nodiscard]] bool getShowOutside() const { return showOutside_; }

 protected:
  DiscountCell() = default;

 private:
  int itemId_ = 0;
  bool showOutside_ = true;
  engine::ScrollView* scrollView_ = nullptr;  // the page's view, which outlives the cell
};
