// The power-up popup ("UppowerLayer", root class "UppowerLayer"): a rise of the player's power,
// or of the character's health, with the player's power place before and after and a share
// button. `GameService::addZhanLi` opens it over the running scene as the overlay
// "UpZhanLiDialog" at the origin.
//
// Made with the health before the rise, or 0 for a rise of power. Both variants fill the power
// labels: the stored leaderboard score ("lastPowerLabel"), the power now ("curPowerLabel", which
// also raises the player's leaderboard row to it), the rise ("upPowerLabel", "%d)"), the row's
// score afterwards ("maxPowerLabel"), and the places before and after with the places gained
// ("lastRankLabel", "curRankLabel", "upRankLabel"). The health variant plays "tlInto_health"
// and fills "lastHpLabel", "curHpLabel" (the worn skin's health, buff 41) and "upHpLabel"; the
// power variant plays "tlInto". Every number is written "%d".
//
// "shareControl" (hidden with the property "show_share" at 0) opens the power share card
// (`PowerShareCard`) with the two place texts; while the card is open the click guard stays set,
// so the close button does nothing, and the card's close clears it. When no card is made the
// guard is cleared at once. "closeControl" and a touch that begins and ends outside
// "closeNode" close the popup. During a tutorial step the share button is disabled, a hand
// points at the close button and a tap outside does not close.
//
// Owned through reference counting; the running scene holds it while it is shown (and an open
// share card's close callback holds it until the card goes). GL thread only.
#pragma once

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystemQuad.h"

class UpZhanLiDialog : public Screen<UpZhanLiDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "UppowerLayer";
  static constexpr const char* kClassName = "UppowerLayer";
  static constexpr const char* kOverlayName = "UpZhanLiDialog";
  // The worn skin's buff that holds the character's health.
  static constexpr int kHealthBuff = 41;

  CREATE_FUNC(UpZhanLiDialog)
  static const Members& members();
  static const Selectors& selectors();
  using Screen::createInstance;
  // Reads the file and fills it (`initData`); null (logged) when the file cannot be read.
  [[nodiscard]] static UpZhanLiDialog* createInstance(int previousHealth);

  // Plays the entry sound and timeline and fills the labels (see above).
  void initData(int previousHealth);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  void onClose(engine::Ref* sender, engine::Control::EventType event);
  void onDetermine(engine::Ref* sender, engine::Control::EventType event);

 protected:
  UpZhanLiDialog() = default;

 private:
  void fillHealth(int previousHealth);
  void fillPower();
  void setNumber(engine::Label* label, int value, bool rise);
  // The log line of the opening, with the numbers shown.
  void logOpened() const;

  engine::RefPtr<engine::Label> lastPowerLabel_;
  engine::RefPtr<engine::Label> curPowerLabel_;
  engine::RefPtr<engine::Label> upPowerLabel_;
  engine::RefPtr<engine::Label> maxPowerLabel_;
  engine::RefPtr<engine::Label> lastRankLabel_;
  engine::RefPtr<engine::Label> curRankLabel_;
  engine::RefPtr<engine::Label> upRankLabel_;
  engine::RefPtr<engine::Label> lastHpLabel_;
  engine::RefPtr<engine::Label> curHpLabel_;
  engine::RefPtr<engine::Label> upHpLabel_;
  engine::RefPtr<engine::ControlButton> shareControl_;
  engine::RefPtr<engine::ControlButton> closeControl_;
  engine::RefPtr<engine::ParticleSystemQuad> infernalFx_;
  engine::RefPtr<engine::Node> closeNode_;
  bool healthShown_ = false;
};
