// The dialog of one achievement chain, read from "AchievementDialog.ccbi" (root class
// "achievementDialog", step cells "Achievement_2Cell"): one `AchievementCell` per step, tagged
// with its 1-based position in "rightLayer"; the chain's title, where its progress comes from,
// the current (last) step's progress text and trophy, and a go-to button that leads where the
// chain progresses (`gotoPage`), shown only while the current step is in progress and the
// target's feature is open. The click guard holds until the opening timeline "TL1" ends.
//
// While shown it observes "update_achievement": the gold (14) and diamond (15) chains, fed by
// the player's money, redraw their steps and progress text; other types change nothing.
//
// A touch that begins and ends outside "closeNode" closes the dialog; it swallows every touch.
// Owned through reference counting (autoreleased by `createInstance`); the running scene holds
// it while shown. GL thread only.
#pragma once

#include "GameUI/Layer/Achievement/AchievementCell.h"
#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

class AchievementRewardDialog : public Screen<AchievementRewardDialog, DialogLayer>,
                                public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "AchievementDialog.ccbi";
  static constexpr const char* kClassName = "achievementDialog";
  static constexpr const char* kOpening = "TL1";
  // The node name of the dialog on the running scene.
  static constexpr const char* kOverlayName = "AchievementRewardDialog";

  CREATE_FUNC(AchievementRewardDialog)
  static const Members& members();
  static const Selectors& selectors();

  // Whether the go-to button may lead anywhere for the type (its feature open).
  [[nodiscard]] static bool canGoTo(int type);

  void initWithData(int type);
  // The observer of "update_achievement" (see the header comment).
  void updateValue(engine::Ref* object);
  // The go-to action of the dialog's type.
  void gotoPage();
  int getAchievementType() const { return achievementType_; }
  // The step cell at a 1-based position; null when there is none.
  [[nodiscard]] AchievementCell* stepCell(int position) const;

  void onClose(engine::Ref* sender, engine::Control::EventType event);
  void onContinue(engine::Ref* sender, engine::Control::EventType event);
  void completedAnimationSequenceNamed(const char* name) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

 protected:
  AchievementRewardDialog() = default;

 private:
  void addSteps(const ModelArray& chain);
  void showProgress(const ModelArray& chain);
  void close();

  engine::RefPtr<engine::Label> titlelLabel_;
  engine::RefPtr<engine::Label> amountLabel_;
  engine::RefPtr<engine::Label> achievementDetailsLabel_;
  engine::RefPtr<engine::Node> rightLayer_;
  engine::RefPtr<engine::ControlButton> continueControl_;
  engine::RefPtr<engine::Node> trophySprite1_;
  engine::RefPtr<engine::Node> trophySprite2_;
  engine::RefPtr<engine::Node> trophySprite3_;
  engine::RefPtr<engine::Node> closeNode_;
  int achievementType_ = 0;
};
