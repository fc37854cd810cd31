// The page of a value pack, whose offer follows a chain of offers (`GiftBagChain`): the weapon
// pack (type 1: "TL2", the weapon's model tilted by -15 degrees at 0.85, a gun in look 5 during
// a gun trial), the wingman pack (2: "TL1", the wingman's figure playing "wait_1", the
// locked-feature badge while "isWingmanOpen" is 0) and the skin pack (3: the language form of
// "TL3_CH", the skin's role armature at 0.65 and its name picture, the badge while
// "isSkinOpen" is 0). Skin family u = (id - 1100) / 10 shows armature u, with 4 shown as 3 and
// 6 as 4. The model and timeline are shown only for an offer with an object (weapon id not 0).
// "detailsLabel2" (the trial text) shows only during a gun trial.
//
// Read from "GiftDetails1Layer" ("GiftDetails1Layer_black" under gift-pack layout 1), root
// class "GiftDetails1Layer". Prices: real money on "priceLabel" ("need_rmb") or the two labels
// ("rmb_2f" and the discount digits); diamonds on "priceLabel" ("RELIVETEX_NUM") or the two
// labels ("diamond_d"). The carousel refills a page with the chain's next offer
// (`initWithInfo` again).
//
// Owned through reference counting; the carousel's page control holds it. GL thread only.
#pragma once

#include <string>

#include "GameUI/Layer/GiftPackage/PackageBase.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Sprite/Wingman/WingmanBase.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/Sprite.h"

class ValuePackage : public Screen<ValuePackage, PackageBase> {
 public:
  static constexpr const char* kFileName = "GiftDetails1Layer";
  static constexpr const char* kClassName = "GiftDetails1Layer";
  static constexpr const char* kWingmanTitle = "ui/Text_CH/Gift_Text_15.png";

  CREATE_FUNC(ValuePackage)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  // The page of the offer, read in the look of the gift-pack layout and filled; null (logged)
  // when its file cannot be read.
  [[nodiscard]] static ValuePackage* createInstance(TriggerGiftBagInfo* offer, int packType);
  // The skin armature number of a skin id.
  [[nodiscard]] static int skinFigureNumber(int skinId);

  void initWithInfo(int packType, TriggerGiftBagInfo* offer) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  // The wingman-draw wording on the badge.
  void setToWingmanGetTitle();

  void onBuyPressed(engine::Ref* sender, engine::Control::EventType event);

 protected:
  ValuePackage() = default;
  [[nodiscard]] engine::ControlButton* buyButton() const override { return buyControl_.get(); }

 private:
  void runTimeline(const std::string& name);
  void showSkin(int skinId);
  void showWeapon(int weaponId);
  void showWingman(int wingmanId);
  void showBadge(const char* picture, const char* openKey);
  void showPrice(const GiftBagInfo& bag);

  engine::RefPtr<engine::Sprite> propnameSprite_;
  engine::RefPtr<engine::Sprite> heronameSprite_;
  engine::RefPtr<engine::Sprite> unlockSprite_;
  engine::RefPtr<EveryDayRewardCell> propCCB1_;
  engine::RefPtr<EveryDayRewardCell> propCCB2_;
  engine::RefPtr<EveryDayRewardCell> propCCB3_;
  engine::RefPtr<engine::Label> detailsLabel_;
  engine::RefPtr<engine::Label> detailsLabel2_;
  engine::RefPtr<engine::Label> priceLabel_;
  engine::RefPtr<engine::Label> priceLabel1_;
  engine::RefPtr<engine::Label> priceLabel2_;
  engine::RefPtr<engine::Node> priceNode_;
  engine::RefPtr<engine::Node> propNode_;
  engine::RefPtr<engine::Node> priceBaseNode_;
  engine::RefPtr<engine::ParticleSystemQuad> particleFX_;
  engine::RefPtr<engine::ControlButton> buyControl_;
  engine::RefPtr<engine::LabelAtlas> discountDigits_;
  // The wingman shown, outermost of its chain; its figure is under "propNode".
  engine::RefPtr<WingmanBase> wingman_;
};
