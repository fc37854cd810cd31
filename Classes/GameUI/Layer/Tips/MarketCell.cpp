/*
 * Opens the month-card mall from one button and keeps the host's top bar in step with it. The host
 * hands over its buttons before the first tap; a tap opens the mall, disables the extras, hides
 * the top-bar buttons and leaves the way back in the mall's close callback. If no mall was made,
 * nothing is hidden or disabled, since no close would ever undo it.
 */
#include "GameUI/Layer/Tips/MarketCell.h"

#include <functional>
#include <utility>

#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/MallShortcut.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"

const MarketCell::Members& MarketCell::members() {
  static const Members table = {{"diamondsControl2", &MarketCell::marketButton_}};
  return table;
}

const MarketCell::Selectors& MarketCell::selectors() {
  static const Selectors table = {{"onMarket", &MarketCell::onMarket}};
  return table;
}

void MarketCell::setUpNodeBtn(engine::ControlButton* money, engine::ControlButton* diamond,
                              engine::ControlButton* returnButton, engine::ControlButton* extra1,
                              engine::ControlButton* extra2, engine::ControlButton* extra3,
                              engine::Node* host) {
  moneyButton_ = money;
  diamondButton_ = diamond;
  returnButton_ = returnButton;
  extraButtons_[0] = extra1;
  extraButtons_[1] = extra2;
  extraButtons_[2] = extra3;
  host_ = host;
}

void MarketCell::setButtonVisible(bool visible) {
  if (marketButton_)
    marketButton_->setVisible(visible);
}

void MarketCell::onMarket(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  MallDialog* mall = MallShortcut::openMonthCardPage(host_);
  if (!mall)
    return;
  std::function<void()> afterClose;
  // The first slot stands for the whole set, so a host with extras has to fill it; otherwise no
  // after-close step is made.
  if (extraButtons_[0]) {
    setExtrasEnabled(false);
    // A counted reference, so the strip is still there when the closing mall enables the extras.
    engine::RefPtr<MarketCell> strip(this);
    afterClose = [strip] { strip->setExtrasEnabled(true); };
  }
  std::function<void()> popTopBar = UiService::getInstance()->setUpNodeButton(
      moneyButton_.get(), diamondButton_.get(), marketButton_.get(), returnButton_.get(),
      std::move(afterClose));
  // The close callback holds the buttons the pop step shows again, so that they are still
  // there when the mall goes with a host torn down while it is open.
  engine::RefPtr<engine::ControlButton> keptForPop[] = {moneyButton_, diamondButton_, marketButton_,
                                                        returnButton_};
  mall->setCloseCallback([popTopBar, keptForPop] { popTopBar(); });
}

void MarketCell::setExtrasEnabled(bool enabled) {
  for (const auto& button : extraButtons_) {
    if (button)
      button->setEnabled(enabled);
  }
}
