// The close confirmation of the gift-pack carousel on a timed pack (gift-pack layout 1): it
// offers the pack once more. "onDetermine" first runs "TL2" (the offer again) and stays; a
// second press runs the confirm closure (the purchase) and closes. "onCancel" runs the continue
// closure (the paused page resumes) and closes. Read from "GiftagainDialog", root class
// "GiftagainDialog"; the caller adds it as "GiftagainDialog". No timers.
//
// Owned through reference counting; the scene holds it. GL thread only.
#pragma once

#include <functional>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"

class GiftagainDialog : public Screen<GiftagainDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "GiftagainDialog";
  static constexpr const char* kClassName = "GiftagainDialog";
  static constexpr const char* kOverlayName = "GiftagainDialog";

  CREATE_FUNC(GiftagainDialog)
  static const Members& members();
  static const Selectors& selectors();

  // Shows the dialog and keeps the confirm closure.
  void show(std::function<void()> confirm);
  void setContinueCallback(std::function<void()> onContinue) { continue_ = std::move(onContinue); }
  bool isConfirmedOnce() const { return confirmedOnce_; }

  void onCancel(engine::Ref* sender, engine::Control::EventType event);
  void onDetermine(engine::Ref* sender, engine::Control::EventType event);

 protected:
  GiftagainDialog() = default;

 private:
  using DialogLayer::show;

  engine::RefPtr<engine::ControlButton> cancelControl_;
  engine::RefPtr<engine::ControlButton> determineControl_;
  bool confirmedOnce_ = false;
  std::function<void()> confirm_;
  std::function<void()> continue_;
};
