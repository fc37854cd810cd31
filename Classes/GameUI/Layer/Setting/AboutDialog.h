// The about box opened from the settings dialog, read from "AboutDialog.ccbi" (root class
// "AboutDialog"): its texts and pictures are all in the screen file. "onClose" and a touch that
// begins and ends outside the panel "closeNode" take it away.
//
// Bound member: "closeNode" (the panel). The settings dialog adds it as the overlay
// "AboutDialog" at (0, 0).
//
// Owned through reference counting; the running scene holds it while it is shown. GL thread
// only.
#pragma once

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class AboutDialog : public Screen<AboutDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "AboutDialog.ccbi";
  static constexpr const char* kClassName = "AboutDialog";
  static constexpr const char* kOverlayName = "AboutDialog";

  CREATE_FUNC(AboutDialog)
  static const Members& members();
  static const Selectors& selectors();

  void onEnter() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  void onClose(engine::Ref* sender, engine::Control::EventType event);

 protected:
  AboutDialog() = default;

 private:
  engine::RefPtr<engine::Node> closeNode_;
};
