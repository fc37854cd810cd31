// The result dialog of a lost battle outside endless mode, read from "Settlement_failLayer"
// (root class "Settlement_failLayer", embedding "Activity_sign_2Dialog" and "WeaponCell"),
// added to the battle screen at z-order 2000 by the loss.
//
// It offers two battle items, each with the price of the `ReadyInfo` row it sells: "onBuy_1"
// the row of id 2 (grenades), "onBuy_2" the row of id 3 (blood bags), paid in the row's currency (0
// gold, 1 diamonds; short: the shortage message and the mall, diamonds not with "code_type" 3 or
// 6), granted by the row's coefficient with a message ("BUYGRENADE", "BUYBLOODBAG"). It shows the
// stronger equipped gun (slot 2's only when its damage per second is strictly higher) and the
// skin in use in `WeaponCell` cells. Loaded, a PVP loss resets the win streak "last_win" (the
// best, "max_last_win", stays) and, unless it was a revenge, writes the fight's record.
//
// The buttons are dead from loading until the entry timeline ends ("tlFail_1", or
// "tlFail_vip_1" without the replay for VIP and PVP fights, `setShowAgain(false)`); at its end a
// gift pack may be offered. "onReturn" leaves the battle (`GameService::exitWar`), "onAgain"
// plays the stage again (`GameService::reStart`).
//
// Owned through reference counting; the battle screen holds it. It holds one reference on the
// gun it shows. GL thread only.
#pragma once

#include <string>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Weapon/WeaponCell.h"
#include "Model/Data/PlayerWeapons.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/Sprite.h"

namespace engine {
class EventListenerCustom;
}

class ReadyInfo;

class SettlementFailDialog : public Screen<SettlementFailDialog, DialogLayer>,
                             public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "Settlement_failLayer";
  static constexpr const char* kClassName = "Settlement_failLayer";
  static constexpr int kZOrder = 2000;
  static constexpr const char* kTimeline = "tlFail_1";
  static constexpr const char* kVipTimeline = "tlFail_vip_1";

  CREATE_FUNC(SettlementFailDialog)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  void setShowAgain(bool showAgain) { showAgain_ = showAgain; }
  [[nodiscard]] bool getShowAgain() const { return showAgain_; }
  // Runs the entry timeline of the kind.
  void playTimeLine();
  // The slot (1 or 2) of the gun shown, and the gun.
  int getGunSlot() const { return gunSlot_; }
  [[nodiscard]] PlayerWeapons* getGun() const { return gun_.get(); }

  void initGunDataInfo();
  void initSkinDataInfo();
  void initPropDataInfo();
  void showGiftPackage();
  void checkTips();

  void onBuy_1(engine::Ref* sender, engine::Control::EventType event);
  void onBuy_2(engine::Ref* sender, engine::Control::EventType event);
  void onReturn(engine::Ref* sender, engine::Control::EventType event);
  void onAgain(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;
  void completedAnimationSequenceNamed(const char* name) override;

 protected:
  SettlementFailDialog() = default;

 private:
  void buyProp(int index);
  // The `ReadyInfo` row an offer button sells: index 1 row 2 (grenades), index 2 row 3 (blood
  // bags); null when the table lacks it.
  [[nodiscard]] static ReadyInfo* offerOf(int index);
  // Takes the offer's price in its currency; false (nothing granted) when short or refused.
  [[nodiscard]] static bool pay(int price, int currencyType);
  void recordPvpLoss();
  void observe();
  void forget();

  engine::RefPtr<engine::ParticleSystemQuad> infernalFx_;
  engine::RefPtr<engine::ControlButton> buy1Control_;
  engine::RefPtr<engine::ControlButton> buy2Control_;
  engine::RefPtr<engine::Label> number1Label_;
  engine::RefPtr<engine::Label> number2Label_;
  engine::RefPtr<engine::Label> priceLabel1_;
  engine::RefPtr<engine::Label> priceLabel2_;
  engine::RefPtr<engine::Sprite> diamondsSprite1_;
  engine::RefPtr<engine::Sprite> diamondsSprite2_;
  engine::RefPtr<engine::ControlButton> returnControl_;
  engine::RefPtr<engine::ControlButton> againControl_;
  engine::RefPtr<WeaponCell> weaponCCB1_;
  engine::RefPtr<WeaponCell> weaponCCB2_;
  bool showAgain_ = true;
  int gunSlot_ = 1;
  engine::RefPtr<PlayerWeapons> gun_;
  engine::EventListenerCustom* equipListener_ = nullptr;
};
