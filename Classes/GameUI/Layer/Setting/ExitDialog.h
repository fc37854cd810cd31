// The quit dialog the back key opens ("OutDialog", root class "OutDialog"): "onOut" quits the
// game (the news banner closes, the world-boss announcement stops, and the Java side is asked
// to exit after the play minutes are saved); "onContinue", "onClose" and a touch that begins
// and ends outside the panel "closeNode" take the dialog away. "propNode", the place of the
// rewards a return tomorrow would bring, is bound and shown as the file draws it.
//
// Bound members: "outControl", "continueControl" (push buttons), "closeNode", "propNode"
// (nodes).
//
// Owned through reference counting; the running scene holds it while it is shown. GL thread
// only.
#pragma once

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"

class ExitDialog : public Screen<ExitDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "OutDialog";
  static constexpr const char* kClassName = "OutDialog";

  CREATE_FUNC(ExitDialog)
  static const Members& members();
  static const Selectors& selectors();

  void onEnter() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  void onOut(engine::Ref* sender, engine::Control::EventType event);
  void onContinue(engine::Ref* sender, engine::Control::EventType event);
  void onClose(engine::Ref* sender, engine::Control::EventType event);

 protected:
  ExitDialog() = default;

 private:
  // Takes the dialog away (continue, close, a tap outside the panel).
  void close();

  engine::RefPtr<engine::ControlButton> outControl_;
  engine::RefPtr<engine::ControlButton> continueControl_;
  engine::RefPtr<engine::Node> closeNode_;
  engine::RefPtr<engine::Node> propNode_;
};
