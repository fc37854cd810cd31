// The currency strip, read from "MarketCellLayer.ccbi" (root class "MarketCellLayer"): one
// mall button ("diamondsControl2", handler "onMarket") that a screen creates, hands its own
// top-bar buttons to (`setUpNodeBtn`) and adds to its layout.
//
// The button opens the mall on its month-card page (the gold page for "code_type" 3 and 6) as
// a child of the host screen. While that mall is open the host's money, diamond and return
// buttons and the strip's button are hidden (the top-bar stack of the UI service) and the
// host's extra buttons are disabled; when the mall closes they come back.
//
// Ownership: reference counted; the host screen holds the strip. The strip holds the host's
// buttons it was given (one reference each) and borrows the host screen, which outlives it.
// GL thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"

class MarketCell : public Screen<MarketCell> {
 public:
  static constexpr const char* kFileName = "MarketCellLayer.ccbi";
  static constexpr const char* kClassName = "MarketCellLayer";

  CREATE_FUNC(MarketCell)
  static const Members& members();
  static const Selectors& selectors();

  // The host's buttons (money and diamond required; return and extras may be null) and the
  // host screen, the parent of the mall the strip opens.
  void setUpNodeBtn(engine::ControlButton* money, engine::ControlButton* diamond,
                    engine::ControlButton* returnButton, engine::ControlButton* extra1,
                    engine::ControlButton* extra2, engine::ControlButton* extra3,
                    engine::Node* host);
  // Shows or hides the strip's button.
  void setButtonVisible(bool visible);

  void onMarket(engine::Ref* sender, engine::Control::EventType event);

 protected:
  MarketCell() = default;

 private:
  // Enables or disables the extra buttons that were given.
  void setExtrasEnabled(bool enabled);

  engine::RefPtr<engine::ControlButton> marketButton_;
  engine::RefPtr<engine::ControlButton> moneyButton_;
  engine::RefPtr<engine::ControlButton> diamondButton_;
  engine::RefPtr<engine::ControlButton> returnButton_;
  engine::RefPtr<engine::ControlButton> extraButtons_[3];
  engine::Node* host_ = nullptr;
};
