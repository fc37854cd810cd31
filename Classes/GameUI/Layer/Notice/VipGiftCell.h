// One tier of the VIP gift page of the activity centre (notice type 10), read from
// "Activity_vipgiftDialog.ccbi" (root class "Activity_vipgiftDialog", with the icons
// "Activity_sign_2Dialog"): up to four goods ("propCCB1" to "propCCB4"; a tier of more shows
// four, counts four in the normal total and grants all), the normal total ("priceLabel2": the
// goods' "medel_need" hundredths of a diamond times their counts, cut to an integer after each
// item), the price (the tag-2 label of "receiveControl"), the tier's VIP level ("describeLabel"
// with "need_vip", on "buleSprite") and the day's purchases ("timeLabel": "(bought/limit)").
//
// The button is lit while the tier was bought fewer times ("vip_gift_<level>") than its
// "exchangeNum" and the player's VIP level reaches the tier's. A purchase is the Dao's
// (`NoticeDao::reward`, which records, pays and grants together): sound, refill and
// "check_tips" follow a granted one; a purchase refused because the diamonds are short opens
// the mall's diamond page (none with "code_type" 3 or 6); any other refusal changes nothing.
// While in the scene the tier refills itself on "update_vip_level"; off the scene it does not
// listen, and it catches up when it enters again.
//
// Owned through reference counting (autoreleased by `createInstance`); the page holds it and it
// retains its tier. GL thread only.
#pragma once

#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Scale9Sprite.h"

namespace engine {
class ScrollView;
}

class VipGiftCell : public Screen<VipGiftCell> {
 public:
  static constexpr const char* kFileName = "Activity_vipgiftDialog.ccbi";
  static constexpr const char* kClassName = "Activity_vipgiftDialog";
  static constexpr float kWidth = 606.0f;
  static constexpr float kHeight = 120.0f;
  static constexpr int kIcons = 4;
  static constexpr int kPriceTag = 2;
  static constexpr float kPlateMargin = 73.0f;

  CREATE_FUNC(VipGiftCell)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {EveryDayRewardCell::ownLoader(), ownLoader()};
  }

  void initWithData(const ModelArray& tier);
  // The tier's "type", its VIP level (0 for an empty tier).
  [[nodiscard]] int getTier() const { return tier_; }
  // Links the icons and the button to the view; the button stops swallowing touches.
  void setScrollView(engine::ScrollView* view);
  [[nodiscard]] engine::ScrollView* getScrollView() const { return scrollView_; }
  // Shows the tier again from the save (the player's VIP level rose).
  void updateVipLevel();

  [[nodiscard]] engine::ControlButton* getReceiveControl() const { return receiveControl_.get(); }
  [[nodiscard]] engine::Label* getTimeLabel() const { return timeLabel_.get(); }
  [[nodiscard]] engine::Label* getNormalTotal() const { return priceLabel2_.get(); }
  [[nodiscard]] engine::Label* getPriceLabel() const;
  [[nodiscard]] engine::Label* getLevelLabel() const { return describeLabel_.get(); }
  // Icon 1 to 4; null for another.
  [[nodiscard]] EveryDayRewardCell* icon(int number) const;

  void onReceive(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  VipGiftCell() = default;

 private:
  void showTier();
  // Fills the icons; answers the normal total of the goods shown.
  [[nodiscard]] int showGoods();

  engine::RefPtr<EveryDayRewardCell> propCCB1_;
  engine::RefPtr<EveryDayRewardCell> propCCB2_;
  engine::RefPtr<EveryDayRewardCell> propCCB3_;
  engine::RefPtr<EveryDayRewardCell> propCCB4_;
  engine::RefPtr<engine::Label> timeLabel_;
  engine::RefPtr<engine::Label> describeLabel_;
  engine::RefPtr<engine::Label> priceLabel2_;
  engine::RefPtr<engine::ControlButton> receiveControl_;
  engine::RefPtr<engine::Scale9Sprite> buleSprite_;

  ModelArray tierItems_;
  int tier_ = 0;
  engine::ScrollView* scrollView_ = nullptr;  // the page's view, which outlives the cell
};
