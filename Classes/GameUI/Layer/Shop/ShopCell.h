// One offer of the shop's market, read from "Mall_1Layer" (class "Mall_1Layer", with the reward
// icon "Activity_sign_2Dialog"): the goods in "itemCCB" and "buyControl", whose child with tag 2
// shows the price and child with tag 3 the currency icon, grey once bought. A shortfall
// dispatches "shop_dialog_to_diamond" or "shop_dialog_to_gold".
//
// Holds its `PlayerMarket` row (one reference). Owned through reference counting; the market
// view's container holds it. GL thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Data/PlayerMarket.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/ScrollView.h"

class ShopCell : public Screen<ShopCell> {
 public:
  static constexpr const char* kFileName = "Mall_1Layer";
  static constexpr const char* kClassName = "Mall_1Layer";
  static constexpr const char* kToDiamonds = "shop_dialog_to_diamond";
  static constexpr const char* kToGold = "shop_dialog_to_gold";
  static constexpr int kPriceTag = 2;
  static constexpr int kCurrencyTag = 3;

  CREATE_FUNC(ShopCell)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {{EveryDayRewardCell::kClassName, CCBLayerLoader<EveryDayRewardCell>::loader()},
            ownLoader()};
  }

  void initWithData(PlayerMarket* row);
  [[nodiscard]] PlayerMarket* getRow() const { return row_.get(); }
  // As the mall's market cell.
  void setScrollView(engine::ScrollView* view);
  [[nodiscard]] engine::ControlButton* getBuyControl() const { return buyControl_.get(); }

  void onBuy(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  ShopCell() = default;

 private:
  engine::RefPtr<PlayerMarket> row_;
  engine::RefPtr<engine::ControlButton> buyControl_;
  engine::RefPtr<EveryDayRewardCell> itemCCB_;
  engine::RefPtr<engine::ParticleSystemQuad> particle_5FX_;
};
