// The settings dialog of the lobby and the pause dialog of a battle, read from "SetDialog"
// (root class "SetDialog"). The opener picks the face with `playTimeLine`: 1 runs "tlSet"
// (settings: language, about, redeem code), 2 runs "tlSuspend" (pause: continue and leave);
// every button works the same in both faces.
//
// Switches, each saved at once and shown by its button's background ("on" or "off" picture):
//   music   "SoundMute" (1 off) and `SoundService::mute`; switched on in the lobby the track
//           plays at once, in a battle only when the battle resumes;
//   effects "EffectMute" (1 off) and `SoundService::effectMute`; off stops the effects that
//           play, the click of that press included;
//   aiming  "handAiming" (1 on), told to the battle's character; on in a battle reports the
//           analytics event 999999 once.
// Language: 1 becomes 0, any other code becomes 1; saved as "language", the news banner closes
// and is emptied, a tutorial ends, a running battle is torn down, and a new logo screen
// replaces the scene (the game restarts in the new language). Leave ("onReturn") ends the
// battle through `GameService::exitWar`. Both are guarded: a second press does nothing.
// "onContinue", "onClose" and a touch that begins and ends outside the panel "closeNode" take
// the dialog away and resume a running battle with its music when music is on. The end of the
// timeline "tlSell_out" removes the dialog too.
//
// Bound members: "closeControl", "musicControl", "soundControl", "manualControl", "goControl",
// "languageControl" (push buttons; the language button's child tag 1 shows for language 1,
// tag 2 for 0), "closeNode" (the panel).
//
// Owned through reference counting; the running scene holds it while it is shown. GL thread
// only.
#pragma once

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/ControlButton.h"

// The faces of the dialog, by the timeline the opener runs.
enum EM_SETDIALOG_TIMELINE {
  EM_SETDIALOG_TIMELINE_SET = 1,
  EM_SETDIALOG_TIMELINE_SUSPEND = 2,
};

// What `checkControl` redraws.
enum EM_SETDIALOG_CONTROL {
  EM_SETDIALOG_CONTROL_ALL = 0,
  EM_SETDIALOG_CONTROL_MUSIC = 1,
  EM_SETDIALOG_CONTROL_SOUND = 2,
  EM_SETDIALOG_CONTROL_MANUAL = 3,
};

class SetDialog : public Screen<SetDialog, DialogLayer>,
                  public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "SetDialog";
  static constexpr const char* kClassName = "SetDialog";
  // The node name and the overlay name of the dialog on the running scene.
  static constexpr const char* kNodeName = "SetDialog";
  static constexpr const char* kOnPicture = "ui/zhuye/zhuye_onanniu_1.jpg";
  static constexpr const char* kOffPicture = "ui/zhuye/zhuye_offanniu_1.jpg";
  static constexpr const char* kClosingTimeline = "tlSell_out";
  // The analytics event of manual aiming switched on in a battle.
  static constexpr int kManualAimingEvent = 999999;
  // The language button's children.
  static constexpr int kChineseTag = 1;
  static constexpr int kEnglishTag = 2;

  CREATE_FUNC(SetDialog)
  static const Members& members();
  static const Selectors& selectors();

  // The language the button switches to from the current one: 1 to 0, any other to 1.
  [[nodiscard]] static int nextLanguage(int current);

  // Runs the face's timeline; any other value runs none.
  void playTimeLine(EM_SETDIALOG_TIMELINE face);
  // Redraws the switches from their live state: 0 all three, 1 music, 2 effects, 3 aiming;
  // any other value nothing.
  void checkControl(int kind);
  // Gives the button the on or off picture in each of its four states.
  static void setControlButtonBG(engine::ControlButton* button, bool on);
  [[nodiscard]] int getLanguage() const { return language_; }

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void onMusic(engine::Ref* sender, engine::Control::EventType event);
  void onSound(engine::Ref* sender, engine::Control::EventType event);
  void onManual(engine::Ref* sender, engine::Control::EventType event);
  void onLanguage(engine::Ref* sender, engine::Control::EventType event);
  void onAbout(engine::Ref* sender, engine::Control::EventType event);
  void onGo(engine::Ref* sender, engine::Control::EventType event);
  void onReturn(engine::Ref* sender, engine::Control::EventType event);
  void onContinue(engine::Ref* sender, engine::Control::EventType event);
  void onClose(engine::Ref* sender, engine::Control::EventType event);

 protected:
  SetDialog() = default;

 private:
  // Takes the dialog away; a running battle resumes and, with music on, its track plays again.
  void closeAndResume();
  // Shows the language button's child of the language and hides the other.
  void showLanguage(int language);
  // The save's "handAiming" as a switch.
  [[nodiscard]] static bool handAimingOn();

  engine::RefPtr<engine::ControlButton> closeControl_;
  engine::RefPtr<engine::ControlButton> musicControl_;
  engine::RefPtr<engine::ControlButton> soundControl_;
  engine::RefPtr<engine::ControlButton> manualControl_;
  engine::RefPtr<engine::ControlButton> goControl_;
  engine::RefPtr<engine::ControlButton> languageControl_;
  engine::RefPtr<engine::Node> closeNode_;
  int language_ = 0;
};
