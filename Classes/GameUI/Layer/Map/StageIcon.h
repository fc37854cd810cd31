// One stage icon of a chapter page (`MapBackground`), read from "Map_3Layer.ccbi" (root class
// "Map_3Layer"): the stage's "chapter-stage" number, a picture of its kind, an ordinary or a boss
// icon, the star grade once won, and the selection highlights. An open stage is drawn in its
// colours and takes taps; a closed one is grey and its button is disabled.
//
// The stage record is looked up by the normal chapter in both difficulties; the grade is read
// from the player's row of the chapter key (chapter + 2000 in any mode other than normal). A
// stage without a record keeps the file's look, and its button stays as the file has it.
//
// `playAnimation` runs "tlBoss" for a boss stage (kind 6) and "tlOrdinary" otherwise; each
// starts again when it ends, so the icon loops while it is on a scene (it is its timelines'
// delegate from entering to leaving).
//
// Owned through reference counting (autoreleased by `createInstance`); its page holds it. GL
// thread only.
#pragma once

#include <functional>

#include "GameUI/Layer/CCBLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class StageIcon : public Screen<StageIcon>, public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "Map_3Layer.ccbi";
  static constexpr const char* kClassName = "Map_3Layer";
  // The stage kind drawn with the boss icon.
  static constexpr int kBossCrossType = 6;
  // The difficulty whose chapter key is the chapter itself.
  static constexpr int kNormalMode = 1;
  static constexpr const char* kBossTimeline = "tlBoss";
  static constexpr const char* kOrdinaryTimeline = "tlOrdinary";

  // Called with (chapter, stage, whether the icon was selected when tapped).
  using ClickCallback = std::function<void(int, int, bool)>;

  CREATE_FUNC(StageIcon)
  static const Members& members();
  static const Selectors& selectors();

  // Shows stage `stage` of `chapter` for the difficulty `mode` (1 normal, 2 hell), open or
  // closed, and keeps the callback for taps.
  void setStage(int chapter, int stage, int mode, ClickCallback callback, bool open);
  // Shows or hides the selection highlights.
  void setSelected(bool selected);
  // Starts the icon's looping timeline.
  void playAnimation();

  [[nodiscard]] int getBcrossId() const { return bcrossId_; }
  [[nodiscard]] int getMcrossId() const { return mcrossId_; }
  [[nodiscard]] bool getIsSelected() const { return isSelected_; }
  [[nodiscard]] bool getIsBoss() const { return isBoss_ != 0; }

  void onCheckpoint(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;
  void completedAnimationSequenceNamed(const char* name) override;

 protected:
  StageIcon() = default;

 private:
  // The kind picture and icon of a found stage record, in colour when open.
  void showKind(int crossType, bool open);
  // The star grade of an open stage from the player's row; hidden without stars.
  void showGrade(int mode, bool open);

  engine::RefPtr<engine::Label> checkpointLabel_;
  engine::RefPtr<engine::Sprite> typeSprite_;
  engine::RefPtr<engine::Sprite> normalIconSprite_;
  engine::RefPtr<engine::Sprite> bossIconSprite_;
  engine::RefPtr<engine::ControlButton> clickButton_;
  engine::RefPtr<engine::Sprite> gradeSprite_;
  engine::RefPtr<engine::Sprite> choiceSprite_;
  engine::RefPtr<engine::Node> guangNode_;

  int bcrossId_ = 1;
  int mcrossId_ = 1;
  bool isSelected_ = false;
  int isBoss_ = 0;
  ClickCallback clickCallback_;
};
