// The settings dialog of the lobby and the pause dialog of a battle, read from "SetDialog"
// (root class "SetDialog"). The opener picks the face with `playTimeLine`: 1 runs "tlSet"
// (settings), 2 runs "tlSuspend" (pause: the continue button shows). "onContinue", "onClose"
// and a touch that begins and ends outside the panel "closeNode" take the dialog away and
// resume a running battle with its background music; without a battle they only close.
//
// Bound members: "closeControl" (push button), "closeNode" (node).
//
// Owned through reference counting; the running scene holds it while it is shown. GL thread
// only.
#pragma once

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"

// The faces of the dialog, by the timeline the opener runs.
enum EM_SETDIALOG_TIMELINE {
  EM_SETDIALOG_TIMELINE_SET = 1,
  EM_SETDIALOG_TIMELINE_SUSPEND = 2,
};

class SetDialog : public Screen<SetDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "SetDialog";
  static constexpr const char* kClassName = "SetDialog";
  // The node name and the overlay name of the dialog on the running scene.
  static constexpr const char* kNodeName = "SetDialog";

  CREATE_FUNC(SetDialog)
  static const Members& members();
  static const Selectors& selectors();

  // Runs the face's timeline; any other value runs none.
  void playTimeLine(EM_SETDIALOG_TIMELINE face);

  void onEnter() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  void onContinue(engine::Ref* sender, engine::Control::EventType event);
  void onClose(engine::Ref* sender, engine::Control::EventType event);

 protected:
  SetDialog() = default;

 private:
  // Takes the dialog away; a running battle resumes and its music plays again.
  void closeAndResume();

  engine::RefPtr<engine::ControlButton> closeControl_;
  engine::RefPtr<engine::Node> closeNode_;
};
