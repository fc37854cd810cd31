// One offer of the discount page of the activity centre (notice type 8), two to a row, read
// from "Activity_discountDialog.ccbi" (root class "Activity_discountDialog", with the icon
// "Activity_sign_2Dialog"): the goods ("itemCCB"), the normal price ("priceLabel1": the goods'
// "medel_need" hundredths of a diamond times the count, cut to an integer), the offer's price
// ("priceLabel2"), the buy button ("exchangeControl") and the offer's base ("baseSprite", which
// the page hides on the right-hand offer with `setShowOutside(false)`).
//
// The button is lit while the offer was bought fewer times today ("discount_<slot>") than its
// "exchangeNum". A purchase is the Dao's (`NoticeDao::reward`, which sells only today's offers
// and records, pays and grants together): sound, refill and "check_tips" follow a granted one;
// a purchase refused because the diamonds are short opens the mall's diamond page (none with
// "code_type" 3 or 6); any other refusal changes nothing.
//
// Owned through reference counting (autoreleased by `createInstance`); the page holds it and it
// retains its item. GL thread only.
#pragma once

#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Config/NoticeItemInfo.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Scale9Sprite.h"

namespace engine {
class ScrollView;
}

class DiscountCell : public Screen<DiscountCell> {
 public:
  static constexpr const char* kFileName = "Activity_discountDialog.ccbi";
  static constexpr const char* kClassName = "Activity_discountDialog";
  static constexpr float kWidth = 303.0f;
  static constexpr float kHeight = 150.0f;

  CREATE_FUNC(DiscountCell)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {EveryDayRewardCell::ownLoader(), ownLoader()};
  }

  // Shows the offer; null leaves the cell as it is.
  void initWithData(NoticeItemInfo* item);
  [[nodiscard]] int getItemId() const { return item_ ? item_->getId() : 0; }
  // Links the icon and the buy button to the view; the button stops swallowing touches.
  void setScrollView(engine::ScrollView* view);
  [[nodiscard]] engine::ScrollView* getScrollView() const { return scrollView_; }
  void setShowOutside(bool show);
  [[nodiscard]] bool getShowOutside() const { return showOutside_; }

  [[nodiscard]] engine::ControlButton* getExchangeControl() const { return exchangeControl_.get(); }
  [[nodiscard]] engine::Label* getNormalPrice() const { return priceLabel1_.get(); }
  [[nodiscard]] engine::Label* getOfferPrice() const { return priceLabel2_.get(); }
  [[nodiscard]] EveryDayRewardCell* getIcon() const { return itemCCB_.get(); }
  [[nodiscard]] engine::Scale9Sprite* getBase() const { return baseSprite_.get(); }

  void onExchange(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  DiscountCell() = default;

 private:
  void showOffer();

  engine::RefPtr<EveryDayRewardCell> itemCCB_;
  engine::RefPtr<engine::Label> priceLabel1_;
  engine::RefPtr<engine::Label> priceLabel2_;
  engine::RefPtr<engine::ControlButton> exchangeControl_;
  engine::RefPtr<engine::Scale9Sprite> baseSprite_;

  engine::RefPtr<NoticeItemInfo> item_;
  bool showOutside_ = true;
  engine::ScrollView* scrollView_ = nullptr;  // the page's view, which outlives the cell
};
