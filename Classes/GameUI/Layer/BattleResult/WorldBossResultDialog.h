// The result of a world-boss fight: read from "Settlement_worldbossLayer" (root class
// "Settlement_worldbossLayer"). As it loads it brings the boss state up to date, counts up in
// 3 s the fight's damage, the player's world-boss score and world-boss place, and stores the
// start of the world-boss cool-down ("worldBoss_cd_Time": the local time of day in seconds,
// 0 to 86399). Entering, it shows the hero picture and blinks its touch-to-continue hint.
//
// Any touch, even during the count-ups, leaves the battle (`GameService::exitWar`), once: a
// second touch before the teardown does nothing. "onShare" opens the world-boss share card; the
// card's going frees the click guard.
//
// Owned through reference counting; the battle screen holds it. GL thread only.
#pragma once

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class WorldBossResultDialog : public Screen<WorldBossResultDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "Settlement_worldbossLayer";
  static constexpr const char* kClassName = "Settlement_worldbossLayer";
  static constexpr int kZOrder = 2000;

  CREATE_FUNC(WorldBossResultDialog)
  static const Members& members();
  static const Selectors& selectors();

  // True once a touch has left the battle.
  [[nodiscard]] bool hasLeft() const { return left_; }

  void onShare(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

 protected:
  WorldBossResultDialog() = default;

 private:
  static void startCoolDown();

  engine::RefPtr<engine::Node> downNode_;
  engine::RefPtr<engine::Label> damageLabel_;
  engine::RefPtr<engine::Label> totalDamageLabel_;
  engine::RefPtr<engine::Label> rankingLabel_;
  engine::RefPtr<engine::ControlButton> shareControl_;
  engine::RefPtr<engine::Node> heroImageNode_;
  engine::RefPtr<engine::Sprite> continueSprite_;
  bool left_ = false;
};
