// The strengthen dialog of one owned gun or knife (file "Gemstone_strengthenDialog"), opened
// over the running scene as the overlay "StrengthenDialog". It shows the step to the next
// strengthen level (its `StrengthenInfo` row): the gold, the stones of the weapon's own kind
// (goods 501 + mark), the diamonds when the step asks for them, the success chance with the VIP
// bonus, and the damage per second now and after. "determineControl" pays and rolls: a success
// raises the level, a failure keeps it and gives part of the stones back; both fill the dialog
// again. A weapon at its last level (no next step) shows the "max" state with the button off.
// "synthesisControl" opens the stone fusion on the weapon's stone kind, the seven
// "go_%dControl" buttons the places that give stones (grey and off during a battle).
//
// Click lock: set when the file is read, cleared when the first opening timeline ends, set
// while a place opened by a place button is shown. Ownership: reference counted; the scene
// holds it; it holds the weapon and the step. GL thread only.
#pragma once

#include <array>
#include <memory>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "Model/Config/StrengthenInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/Sprite.h"

class StrengthenDialog : public Screen<StrengthenDialog, DialogLayer>,
                         public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "Gemstone_strengthenDialog";
  static constexpr const char* kClassName = "Gemstone_strengthenDialog";
  static constexpr const char* kOverlayName = "StrengthenDialog";
  static constexpr int kPlaces = 7;

  CREATE_FUNC(StrengthenDialog)
  static const Members& members();
  static const Selectors& selectors();

  // Fills the dialog for the weapon; null fills nothing. Also run after every attempt.
  void initWithData(PlayerWeapons* weapon);
  // Rewrites the stones held / needed.
  void updateStoneNum();

  void onClose(engine::Ref* sender, engine::Control::EventType event);
  void onSynthesis(engine::Ref* sender, engine::Control::EventType event);
  void onDetermine(engine::Ref* sender, engine::Control::EventType event);
  void onGo(engine::Ref* sender, engine::Control::EventType event);

  [[nodiscard]] bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberVariableName,
                                               engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void onEnter() override;
  void onExit() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  [[nodiscard]] PlayerWeapons* getWeapon() const { return weapon_.get(); }
  // The next step; null at the weapon's last level.
  [[nodiscard]] StrengthenInfo* getStep() const { return step_.get(); }
  // The chance shown and rolled: the step's with the VIP bonus, at most 100.
  [[nodiscard]] int getChance() const;
  [[nodiscard]] engine::ControlButton* getPlaceButton(int tag) const;

 protected:
  StrengthenDialog() = default;
  void releaseBoundMembers() override;

 private:
  void showStep(const StrengthenInfo& step);
  void showMax();
  void showDamage();
  // Tests before anything is spent: false, with the message or mall page, when short.
  [[nodiscard]] bool canPay(const StrengthenInfo& step) const;
  void succeed(int newLevel);
  // The failure's refund message.
  void showReturnTips(int refund);
  void runTimeline(const char* stem);
  // Opens the place of the tag with the lock held until it closes.
  void openPlace(int tag);
  [[nodiscard]] int stoneId() const;

  engine::RefPtr<engine::Node> weaponNode_;
  engine::RefPtr<engine::Label> level1Label_;
  engine::RefPtr<engine::Label> level2Label_;
  engine::RefPtr<engine::Label> moneyLabel_;
  engine::RefPtr<engine::Label> gemsLabel_;
  engine::RefPtr<engine::Sprite> level3Label_;
  engine::RefPtr<engine::Label> gemstoneLabel_;
  engine::RefPtr<engine::Label> probability1Label_;
  engine::RefPtr<engine::Label> probability2Label_;
  engine::RefPtr<engine::Label> hurt1Label_;
  engine::RefPtr<engine::Label> hurt2Label_;
  engine::RefPtr<engine::Label> hurt3Label_;
  engine::RefPtr<engine::ControlButton> synthesisControl_;
  engine::RefPtr<engine::ControlButton> determineControl_;
  engine::RefPtr<engine::ControlButton> closeControl_;
  engine::RefPtr<engine::ParticleSystemQuad> particle_;
  engine::RefPtr<engine::ParticleSystemQuad> infernalFx_;
  engine::RefPtr<engine::Node> closeNode_;
  std::array<engine::RefPtr<engine::ControlButton>, kPlaces> placeControls_;

  engine::RefPtr<PlayerWeapons> weapon_;
  engine::RefPtr<StrengthenInfo> step_;
  int mark_ = 0;
  bool filled_ = false;
  bool guiding_ = false;
  // Expires with the dialog, so a place's late close callback does nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
