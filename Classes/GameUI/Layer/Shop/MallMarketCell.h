// One offer of the mall's market, read from "MallMarketCell" (class "MallMarketCell", with the
// reward icon "Activity_sign_2Dialog"): the goods in "itemCCB", the price (a system-font label
// in "priceNode") beside its currency icon, and "buyControl", grey once bought. A shortfall
// dispatches "mall_dialog_to_diamond" or "mall_dialog_to_gold".
//
// Holds its `PlayerMarket` row (one reference). Owned through reference counting; the market
// view's container holds it. GL thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Data/PlayerMarket.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

class MallMarketCell : public Screen<MallMarketCell> {
 public:
  static constexpr const char* kFileName = "MallMarketCell";
  static constexpr const char* kClassName = "MallMarketCell";
  static constexpr const char* kToDiamonds = "mall_dialog_to_diamond";
  static constexpr const char* kToGold = "mall_dialog_to_gold";

  CREATE_FUNC(MallMarketCell)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {{EveryDayRewardCell::kClassName, CCBLayerLoader<EveryDayRewardCell>::loader()},
            ownLoader()};
  }

  void initWithData(PlayerMarket* row);
  [[nodiscard]] PlayerMarket* getRow() const { return row_.get(); }
  // Links the icon and the buy button to the view (a drag scrolls it); the button stops
  // swallowing its touches.
  void setScrollView(engine::ScrollView* view);
  [[nodiscard]] engine::Label* getPriceLabel() const { return priceLabel_.get(); }
  [[nodiscard]] engine::ControlButton* getBuyControl() const { return buyControl_.get(); }

  void onBuy(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  MallMarketCell() = default;

 private:
  engine::RefPtr<PlayerMarket> row_;
  engine::RefPtr<engine::Node> priceNode_;
  engine::RefPtr<EveryDayRewardCell> itemCCB_;
  engine::RefPtr<engine::ControlButton> buyControl_;
  engine::RefPtr<engine::Label> priceLabel_;
  engine::RefPtr<engine::Sprite> currencySprite_;
};
