// The result of an endless run, which only the player's death ends: read from
// "Settlement_endlessLayer" (root class "Settlement_endlessLayer") and added to the battle
// screen at z-order 2000 by the loss.
//
// As it loads it keeps the best endless score in the player's leaderboard row (the run's score
// replaces the stored one only when higher), counts the run's score, level and gold up in 3 s
// and takes the share button away when sharing is switched off. Entering, it shows the hero
// picture, may offer the timed gift pack, blinks its touch-to-continue hint and rolls a random
// treasure box. Touches do nothing until the entry timeline "tlInto" ends; then the first touch
// leaves the battle (`GameService::exitWar`) and later ones do nothing. "onShare" opens the
// endless share card with the run's score; the card's going frees the click guard.
//
// `reportScore` (no caller yet) submits the score to the social leaderboard behind the network
// wait; the answer is kept in `getReported`. An answer that comes after the dialog is gone
// only takes the wait away.
//
// Owned through reference counting; the battle screen holds it. GL thread only.
#pragma once

#include <memory>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/Sprite.h"

class EndlessResultDialog : public Screen<EndlessResultDialog, DialogLayer>,
                            public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "Settlement_endlessLayer";
  static constexpr const char* kClassName = "Settlement_endlessLayer";
  static constexpr const char* kTimeline = "tlInto";
  static constexpr int kZOrder = 2000;
  // The social leaderboard of the endless scores.
  static constexpr const char* kLeaderboard = "200000";
  // The running scene's child a successful report takes away.
  static constexpr const char* kExitDialogName = "ExitGameDiaog";
  static constexpr float kReportWaitSeconds = 10.0f;

  CREATE_FUNC(EndlessResultDialog)
  static const Members& members();
  static const Selectors& selectors();

  void onShare(engine::Ref* sender, engine::Control::EventType event);
  // Opens the endless share screen over the scene.
  void onShare(float elapsed);
  // Submits the run's score and level to the social leaderboard.
  void reportScore();
  // The leaderboard's refusal: changes nothing on the running scene.
  void tryAgainTips();
  // The outcome of the last score report (false before any answer).
  [[nodiscard]] bool getReported() const { return reported_; }
  // True once a touch has left the battle.
  [[nodiscard]] bool hasLeft() const { return left_; }

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void completedAnimationSequenceNamed(const char* name) override;

 protected:
  EndlessResultDialog() = default;

 private:
  // The run's score as the player's best endless score, when higher than the stored one.
  static void keepBestScore();
  void countUp();
  void answerReport(bool reported);

  engine::RefPtr<engine::Node> downNode_;
  engine::RefPtr<engine::Label> layerLabel_;
  engine::RefPtr<engine::Label> scoreLabel_;
  engine::RefPtr<engine::ControlButton> shareControl_;
  engine::RefPtr<engine::Node> heroImageNode_;
  engine::RefPtr<engine::Sprite> continueSprite_;
  engine::RefPtr<engine::Node> moneyNode_;
  engine::RefPtr<engine::LabelAtlas> moneyLabel_;
  bool reported_ = false;
  bool left_ = false;
  // Lives as long as the dialog: the report's callback reaches the dialog only through it.
  std::shared_ptr<EndlessResultDialog*> alive_ = std::make_shared<EndlessResultDialog*>(this);
};
