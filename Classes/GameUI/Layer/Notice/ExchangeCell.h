// One row of the exchange page of the activity centre (notice type 7), read from
// "Activity_exchangeDialog.ccbi" (root class "Activity_exchangeDialog", with the icons
// "Activity_sign_2Dialog"): the goods paid ("propCCB1": "needItemId" with the needed amount),
// the goods received ("propCCB2"), the day's count ("timeLabel": "(done/limit)") and the
// exchange button ("exchangeControl").
//
// The button is lit while the row was exchanged fewer times today ("exchange_<type>") than its
// "exchangeNum" and the player holds the goods it pays. An exchange is the Dao's
// (`NoticeDao::reward`, which records, pays and grants together): "gq_rewards" and "check_tips"
// follow a granted one; a refused one shows "NOCOUNTACTIONNUM" and changes nothing. While in the
// scene the row refills itself on every "check_tips" (its own exchange's, and every other row's
// on the page); off the scene it does not listen.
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

namespace engine {
class ScrollView;
}

class ExchangeCell : public Screen<ExchangeCell> {
 public:
  static constexpr const char* kFileName = "Activity_exchangeDialog.ccbi";
  static constexpr const char* kClassName = "Activity_exchangeDialog";
  static constexpr float kWidth = 606.0f;
  static constexpr float kHeight = 96.0f;

  CREATE_FUNC(ExchangeCell)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {EveryDayRewardCell::ownLoader(), ownLoader()};
  }

  // Shows the row; null leaves the cell as it is.
  void initWithData(NoticeItemInfo* item);
  [[nodiscard]] int getItemId() const { return item_ ? item_->getId() : 0; }
  // Links both icons and the button to the view; the button stops swallowing touches.
  void setScrollView(engine::ScrollView* view);
  [[nodiscard]] engine::ScrollView* getScrollView() const { return scrollView_; }
  // Shows the row again from the save.
  void updateView();

  [[nodiscard]] engine::ControlButton* getExchangeControl() const { return exchangeControl_.get(); }
  [[nodiscard]] engine::Label* getTimeLabel() const { return timeLabel_.get(); }
  [[nodiscard]] EveryDayRewardCell* getPaidIcon() const { return propCCB1_.get(); }
  [[nodiscard]] EveryDayRewardCell* getReceivedIcon() const { return propCCB2_.get(); }

  void onExchange(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  ExchangeCell() = default;

 private:
  engine::RefPtr<EveryDayRewardCell> propCCB1_;
  engine::RefPtr<EveryDayRewardCell> propCCB2_;
  engine::RefPtr<engine::Label> timeLabel_;
  engine::RefPtr<engine::ControlButton> exchangeControl_;

  engine::RefPtr<NoticeItemInfo> item_;
  engine::ScrollView* scrollView_ = nullptr;  // the page's view, which outlives the cell
};
