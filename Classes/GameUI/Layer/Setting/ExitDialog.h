// The quit dialog the back key opens ("OutDialog", root class "OutDialog"): "onOut" quits the
// game (the news banner closes, the world-boss announcement stops, and the Java side is asked
// to exit after the play minutes are saved); "onContinue", "onClose" and a touch that begins
// and ends outside the panel "closeNode" take the dialog away. The list of what a return
// tomorrow would bring (the reward cells under "propNode") comes with the sign-in and online
// rewards.
//
// Bound members, each held with one reference and entered in the name-to-node map:
// "outControl", "continueControl" (push buttons), "closeNode", "propNode" (nodes).
//
// Owned through reference counting; the running scene holds it while it is shown. GL thread
// only.
#pragma once

#include "GameUI/Layer/DialogLayer.h"
#include "engine/scene/Node.h"
#include "engine/screenfile/CCBMemberVariableAssigner.h"
#include "engine/screenfile/CCBSelectorResolver.h"

namespace engine {
class ControlButton;
}

class ExitDialog : public DialogLayer,
                   public engine::CCBSelectorResolver,
                   public engine::CCBMemberVariableAssigner {
 public:
  static constexpr const char* kFileName = "OutDialog";
  static constexpr const char* kClassName = "OutDialog";

  CREATE_FUNC(ExitDialog)
  // A new quit dialog read from its screen file, not yet added; null (logged) when the file
  // cannot be read.
  static ExitDialog* createInstance();

  engine::Control::Handler onResolveCCBCCControlSelector(engine::Ref* target,
                                                         const char* selectorName) override;
  bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberVariableName,
                                 engine::Node* node) override;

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

  engine::ControlButton* outControl_ = nullptr;
  engine::ControlButton* continueControl_ = nullptr;
  engine::Node* closeNode_ = nullptr;
  engine::Node* propNode_ = nullptr;
};
