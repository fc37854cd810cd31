// The stand-in of one row of the exchange page of the activity centre (notice type 7): a panel
// of the row's size that names the class, the item it shows and "not built yet"
// (`UnbuiltCell`).
//
// Owned through reference counting (autoreleased by `createInstance`); the page holds it. GL
// thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltCell.h"

class NoticeItemInfo;

namespace engine {
class ScrollView;
}

class ExchangeCell : public UnbuiltCell {
 public:
  static constexpr float kWidth = 606.0f;
  static constexpr float kHeight = 96.0f;

  CREATE_FUNC(ExchangeCell)
  [[nodiscard]] static ExchangeCell* createInstance() {
    return make<ExchangeCell>("ExchangeCell", engine::Size(kWidth, kHeight));
  }

  void initWithData(const NoticeItemInfo* item);
  [[nodiscard]] int getItemId() const { return itemId_; }
  void setScrollView(engine::ScrollView* view) { scrollView_ = view; }
  [[nodiscard]] engine::ScrollView* getScrollView() const { return scrollView_; }

 protected:
  ExchangeCell() = default;

 private:
  int itemId_ = 0;
  engine::ScrollView* scrollView_ = nullptr;  // the page's view, which outlives the cell
};
