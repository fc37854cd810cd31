// The stand-in of one VIP level's gift on the VIP-gift page of the activity centre (notice type
// 10): a panel of the row's size that names the class, the tier (the items' "type", the VIP
// level) and "not built yet" (`UnbuiltCell`).
//
// Owned through reference counting (autoreleased by `createInstance`); the page holds it. GL
// thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltCell.h"
#include "Model/Base/ModelBase.h"

namespace engine {
class ScrollView;
}

class VipGiftCell : public UnbuiltCell {
 public:
  static constexpr float kWidth = 606.0f;
  static constexpr float kHeight = 120.0f;

  CREATE_FUNC(VipGiftCell)
  [[nodiscard]] static VipGiftCell* createInstance() {
    return make<VipGiftCell>("VipGiftCell", engine::Size(kWidth, kHeight));
  }

  void initWithData(const ModelArray& tier);
  // The tier's "type" (0 for an empty tier).
  [[nodiscard]] int getTier() const { return tier_; }
  void setScrollView(engine::ScrollView* view) { scrollView_ = view; }
  [[nodiscard]] engine::ScrollView* getScrollView() const { return scrollView_; }

 protected:
  VipGiftCell() = default;

 private:
  int tier_ = 0;
  engine::ScrollView* scrollView_ = nullptr;  // the page's view, which outlives the cell
};
