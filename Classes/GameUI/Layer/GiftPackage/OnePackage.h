// The page of one single pack: the fixed weapon pack (type 4: the weapon's model under
// "propNode", timeline "TL1", its price area shown when the property "show_price" is not 0),
// the single pack (10, "TL2") and the timed packs (11 to 14 and the online-reward pack 19:
// "TL3", or "TL3_Play" with the video button while the property "playVedio" is not 0), whose
// 60-second countdown ends the offer: the buy callback runs once with the page and the timer
// stops. The countdown is not kept: every new page starts at 60 s.
//
// Read from "GiftDetails2Layer" ("GiftDetails2Layer_black" under gift-pack layout 1), root
// class "GiftDetails2Layer", with the reward-icon cells "propCCB1" to "propCCB3". The video
// button ("onPlay") buys the pack once a rewarded video has been watched; a refused video clears
// the guard at once. The video closures hold the page. An offer sold for diamonds (billing id
// 0) shows its diamond price ("diamond_d") instead of a money price.
//
// Owned through reference counting; the carousel's page control holds it. GL thread only.
#pragma once

#include <string>

#include "GameUI/Layer/GiftPackage/PackageBase.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/Sprite.h"

class OnePackage : public Screen<OnePackage, PackageBase> {
 public:
  static constexpr const char* kFileName = "GiftDetails2Layer";
  static constexpr const char* kClassName = "GiftDetails2Layer";
  static constexpr float kCountdownSeconds = 60.0f;

  CREATE_FUNC(OnePackage)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  // The page of the offer, read in the look of the gift-pack layout and filled; null (logged)
  // when its file cannot be read.
  [[nodiscard]] static OnePackage* createInstance(TriggerGiftBagInfo* offer, int packType);

  void initWithInfo(int packType, TriggerGiftBagInfo* offer) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
  void onEnter() override;
  void onExit() override;

  void onBuyPressed(engine::Ref* sender, engine::Control::EventType event);
  void onPlay(engine::Ref* sender, engine::Control::EventType event);
  // One frame of the countdown.
  void timer(float dt);

  float getRemainingSeconds() const { return remaining_; }
  // The timeline the page runs for its type; empty for a type without one.
  [[nodiscard]] std::string timelineName() const;

 protected:
  OnePackage() = default;
  [[nodiscard]] engine::ControlButton* buyButton() const override { return buyControl_.get(); }

 private:
  static constexpr const char* kTimerKey = "giftCountdown";

  void showPrice(const GiftBagInfo& bag);
  void showTime();

  engine::RefPtr<EveryDayRewardCell> propCCB1_;
  engine::RefPtr<EveryDayRewardCell> propCCB2_;
  engine::RefPtr<EveryDayRewardCell> propCCB3_;
  engine::RefPtr<engine::Label> detailsLabel_;
  engine::RefPtr<engine::Label> timeLabel_;
  engine::RefPtr<engine::Label> timeLabel2_;
  engine::RefPtr<engine::Label> priceLabel_;
  engine::RefPtr<engine::Label> priceLabel1_;
  engine::RefPtr<engine::Label> priceLabel2_;
  engine::RefPtr<engine::Node> priceNode_;
  engine::RefPtr<engine::Node> propNode_;
  engine::RefPtr<engine::Node> priceBaseNode_;
  engine::RefPtr<engine::ParticleSystemQuad> particleFX_;
  engine::RefPtr<engine::ControlButton> buyControl_;
  engine::RefPtr<engine::Sprite> pictureSprite_;
  engine::RefPtr<engine::LabelAtlas> discountDigits_;
  float remaining_ = kCountdownSeconds;
};
