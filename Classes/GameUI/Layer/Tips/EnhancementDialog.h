// The get-stronger hub ("EnhancementDialog", root class "EnhancementDialog"), offered after a
// lost battle: the map adds it as its own child. Six buttons in three pairs lead to the weapon,
// hero-skin and wingman screens or to gift packs for them; the hub stays open behind what they
// open.
//   - "weaponControl1": the armory on its gun tab (`openWeaponView`).
//   - "heroControl1": the hero skins once "isSkinOpen" is set; before that the toast "not_open1",
//     and the skin gift pack as well while packs are offered, the skin pack's switch is on and a
//     skin pack is left.
//   - "wingmanControl1": the armory on its wingman tab once "isWingmanOpen" is set; before that
//     the toast "not_open3", and the wingman gift pack (with the wingman title) as above.
//   - "weaponControl2", "heroControl2", "wingmanControl2": the gift pack of weapons, skins or
//     wingmen while one is left, else the toast "buy_over".
// Every pack opens through `UiService::showGiftBag` with the analytics event 100112.
//
// Clicks: a press while the click guard is set is ignored; otherwise "zy_button" plays, the
// guard is set, and the screen and gift buttons clear it 0.1 s later. "closeControl" and a touch
// that begins and ends outside "closeNode" take the hub away.
//
// Owned through reference counting; its parent holds it while it is shown. GL thread only.
#pragma once

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ParticleSystemQuad.h"

class EnhancementDialog : public Screen<EnhancementDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "EnhancementDialog";
  static constexpr const char* kClassName = "EnhancementDialog";
  // The z-order the map gives the hub among its children.
  static constexpr int kZOrder = 9999;
  // The gift-pack kinds of the three pairs.
  static constexpr int kWeaponPack = 1;
  static constexpr int kWingmanPack = 2;
  static constexpr int kSkinPack = 3;
  static constexpr int kGiftEvent = 100112;

  CREATE_FUNC(EnhancementDialog)
  static const Members& members();
  static const Selectors& selectors();

  // Pushes the armory on that tab, browsing.
  void openWeaponView(int tab);

  void onEnter() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  void onClose(engine::Ref* sender, engine::Control::EventType event);
  void onWeapon1(engine::Ref* sender, engine::Control::EventType event);
  void onWeapon2(engine::Ref* sender, engine::Control::EventType event);
  void onHero1(engine::Ref* sender, engine::Control::EventType event);
  void onHero2(engine::Ref* sender, engine::Control::EventType event);
  void onWingman1(engine::Ref* sender, engine::Control::EventType event);
  void onWingman2(engine::Ref* sender, engine::Control::EventType event);

 protected:
  EnhancementDialog() = default;

 private:
  // The start of every handler: false while the guard is set; else the sound and the guard.
  [[nodiscard]] bool beginPress();
  // The feature's screen while it is open, else its toast and, when offered, its gift pack.
  void openFeature(const char* openKey, int pack, const char* lockedText, bool wingmanTitle,
                   void (EnhancementDialog::*openScreen)());
  // The kind's gift pack while one is left, else "buy_over".
  void offerPack(int pack);
  void openSkins();
  void openWingmen();

  engine::RefPtr<engine::ControlButton> closeControl_;
  engine::RefPtr<engine::ControlButton> weaponControl1_;
  engine::RefPtr<engine::ControlButton> weaponControl2_;
  engine::RefPtr<engine::ControlButton> heroControl1_;
  engine::RefPtr<engine::ControlButton> heroControl2_;
  engine::RefPtr<engine::ControlButton> wingmanControl1_;
  engine::RefPtr<engine::ControlButton> wingmanControl2_;
  engine::RefPtr<engine::ParticleSystemQuad> particle3Fx_;
  engine::RefPtr<engine::Node> closeNode_;
};
