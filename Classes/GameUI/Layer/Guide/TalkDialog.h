// The line of dialogue of a tutorial step ("GuideDialog", root class "GuideDialog"): a speaker
// ("roleSprite", which nothing changes) and the line's text ("dialogueLabel"), and the button
// "nextControl" (selector "On1") that moves on, shown only while a tap advances.
//
// A line is a `TalkInfo` row: its timeline "cbDialogue_<timelineId>" runs when it shows, and
// its `next` names the following line of a chain. While a tap advances, the dialog takes every
// touch and a tap (its end) moves on: to the next line of the chain, or, after the last one,
// the dialog hides and the tutorial runs its next step (`GuideService::nextGuide`). Otherwise
// the dialog takes no touch: they pass to the screen below and never move it on.
//
// Once read, the dialog is not fitted again when it enters a scene; its panel (tag 1) spans
// the window's width. It starts hidden.
//
// Owned through reference counting; the tutorial runner holds it through its parent. GL
// thread only.
#pragma once

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "Model/Config/TalkInfo.h"
#include "Service/Game/GuideOverlays.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class TalkDialog : public Screen<TalkDialog, DialogLayer>, public GuideTalk {
 public:
  static constexpr const char* kFileName = "GuideDialog";
  static constexpr const char* kClassName = "GuideDialog";

  CREATE_FUNC(TalkDialog)
  static const Members& members();
  static const Selectors& selectors();

  [[nodiscard]] bool init() override;

  // Shows the line of that id (a missing row shows an empty line, logged).
  void show(int lineId, bool tapAdvances);
  // Moves on: the next line of the chain, or after the last the tutorial's next step.
  void onNext(engine::Ref* sender);
  void onNextControl(engine::Ref* sender, engine::Control::EventType event);

  void showLine(int lineId, bool tapAdvances) override { show(lineId, tapAdvances); }
  void hideLine() override { hide(); }

  [[nodiscard]] TalkInfo* getTalkInfo() const { return talkInfo_.get(); }
  [[nodiscard]] bool getTapAdvances() const { return tapAdvances_; }
  [[nodiscard]] engine::Label* getDialogueLabel() const { return dialogueLabel_.get(); }

  void updateUI() override {}
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

 protected:
  TalkDialog() = default;

 private:
  engine::RefPtr<TalkInfo> talkInfo_;
  engine::RefPtr<engine::Sprite> roleSprite_;
  engine::RefPtr<engine::Label> dialogueLabel_;
  engine::RefPtr<engine::ControlButton> nextControl_;
  bool tapAdvances_ = false;
};
