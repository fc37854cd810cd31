// One month card of the mall's card page, read from "MallCardCell" (class "MallCardCell", with
// the reward icon "Activity_sign_2Dialog"): the card's pictures, its three daily rewards, its
// price, the days left and "buyControl", whose children with tags 1, 2 and 3 show the buy,
// claim and claimed faces. The face is read by date (`MonthCardView`).
//
// The button buys the card (the pay call; its grant is the card's, shared with delivered
// orders, and keyed by the card alone), claims today's reward, or does nothing once claimed.
// While in the scene the cell observes "reorder_update" (a card was granted) and fills itself
// again.
//
// Owned through reference counting; the mall's card container holds it. GL thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/Sprite.h"

class MallCardCell : public Screen<MallCardCell> {
 public:
  static constexpr const char* kFileName = "MallCardCell";
  static constexpr const char* kClassName = "MallCardCell";
  static constexpr int kBuyFaceTag = 1;
  static constexpr int kClaimFaceTag = 2;
  static constexpr int kClaimedFaceTag = 3;

  CREATE_FUNC(MallCardCell)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {{EveryDayRewardCell::kClassName, CCBLayerLoader<EveryDayRewardCell>::loader()},
            ownLoader()};
  }

  // Shows card 1 or 2.
  void initCell(int card);
  [[nodiscard]] int getCard() const { return card_; }
  [[nodiscard]] engine::ControlButton* getBuyControl() const { return buyControl_.get(); }
  [[nodiscard]] engine::Label* getResidueLabel() const { return residueLabel_.get(); }

  void onBuy(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  MallCardCell() = default;

 private:
  void showFace(int face);

  int card_ = 1;
  engine::RefPtr<engine::Node> cardNode_;
  engine::RefPtr<engine::Sprite> titleSprite1_;
  engine::RefPtr<engine::Sprite> titleSprite2_;
  engine::RefPtr<engine::Sprite> cardSprite_;
  engine::RefPtr<engine::ParticleSystemQuad> particle_10FX_;
  engine::RefPtr<EveryDayRewardCell> itemCCB1_;
  engine::RefPtr<EveryDayRewardCell> itemCCB2_;
  engine::RefPtr<EveryDayRewardCell> itemCCB3_;
  engine::RefPtr<engine::Label> amountLabel1_;
  engine::RefPtr<engine::Label> amountLabel2_;
  engine::RefPtr<engine::Label> amountLabel3_;
  engine::RefPtr<engine::Label> residueLabel_;
  engine::RefPtr<engine::Label> priceLabel_;
  engine::RefPtr<engine::ControlButton> buyControl_;
};
