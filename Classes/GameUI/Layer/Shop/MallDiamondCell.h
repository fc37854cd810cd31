// One pack of the mall's gold or diamond page, read from "MallDiamondCell.ccbi" (class
// "MallDiamondCell"): the pack's picture, amount (a digit label from "ui/Mall/Mall_Number_1.png"
// in "amountNode", the colon drawn as the times sign), bonus and price, and the buy button of
// its page ("buyControl" for diamonds, "buyControl2" for gold, whose child with tag 1 shows the
// price in diamonds).
//
// Pressing the page's button posts "malldialog_buy" with a custom event of that name whose user
// data points to the cell's tag (its position 1 to 6); the mall buys that pack. The other
// page's button posts nothing.
//
// Owned through reference counting; the mall's pack container holds it. GL thread only.
#pragma once

#include <string>

#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/Sprite.h"

class MallDiamondCell : public Screen<MallDiamondCell> {
 public:
  static constexpr const char* kFileName = "MallDiamondCell.ccbi";
  static constexpr const char* kClassName = "MallDiamondCell";
  static constexpr const char* kBuyNotification = "malldialog_buy";
  static constexpr int kAmountTag = 1;
  static constexpr int kGoldPriceTag = 1;

  CREATE_FUNC(MallDiamondCell)
  static const Members& members();
  static const Selectors& selectors();

  // Shows a pack of the page (1 gold, 2 diamonds).
  void initWithData(const std::string& picture, const std::string& priceText, int amount, int bonus,
                    int page);
  [[nodiscard]] int getPage() const { return page_; }

  void onBuy(engine::Ref* sender, engine::Control::EventType event);
  void onBuy2(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  MallDiamondCell() = default;

 private:
  void postBuy(int page);
  [[nodiscard]] engine::LabelAtlas* amountLabel() const;

  int page_ = 0;
  engine::RefPtr<engine::Sprite> lightSprite_;
  engine::RefPtr<engine::Sprite> itemSprite_;
  engine::RefPtr<engine::Sprite> giveSprite_;
  engine::RefPtr<engine::Label> priceLabel_;
  engine::RefPtr<engine::ParticleSystemQuad> particleFX_;
  engine::RefPtr<engine::Label> textLabel_;
  engine::RefPtr<engine::ControlButton> buyControl_;
  engine::RefPtr<engine::ControlButton> buyControl2_;
  engine::RefPtr<engine::Node> amountNode_;
  engine::RefPtr<engine::Sprite> diamondSprite_;
};
