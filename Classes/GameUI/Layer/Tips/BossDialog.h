// The boss warning: a short animated banner over the battle when the player reaches the boss's
// stop point. Read from "WarningDialog.ccbi" (root class "WarningDialog"); it binds no members
// and no handlers, and plays the effect "cx_boss" once read. The battle controller pauses the
// battle and adds the warning to the battle screen; the file's own timeline plays (it starts
// when the file is read and runs while the warning is on the screen).
//
// At the end of any of its timelines, in this order: the battle resumes from its full stop, the
// warning leaves its parent, the battle shows the boss's health bar and, on the fifth map of a
// chapter only, the boss's entry sound of the stage's chapter plays once (`bossSoundOf`).
//
// Shown, it takes every touch (the dialog's barrier) and is its timelines' delegate until it
// leaves. Owned through reference counting (autoreleased by `createInstance`; its parent
// retains it). GL thread only.
#pragma once

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"

class BossDialog : public Screen<BossDialog, DialogLayer>,
                   public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "WarningDialog";
  static constexpr const char* kClassName = "WarningDialog";
  static constexpr const char* kWarningEffect = "cx_boss";
  // The map of a chapter that holds its boss.
  static constexpr int kBossMap = 5;

  CREATE_FUNC(BossDialog)

  // The boss's entry sound of a chapter: "BOSS_1_app" for 1, "BOSS_2_app" for 2 and 6,
  // "BOSS_4_app" for 4 and 7; null (no sound) for any other chapter.
  [[nodiscard]] static const char* bossSoundOf(int chapter);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;
  void completedAnimationSequenceNamed(const char* name) override;

 protected:
  BossDialog() = default;
};
