// The stand-in of a dialog that a later build replaces in place: a dimmed screen with a panel
// showing the notice of the dialog's class name, its arguments and "not built yet", closed by
// the panel's "Close" button or a tap outside the panel. Closing takes the dialog away, which
// runs its close callback (`CCBLayer::setCloseCallback`).
//
// A stand-in dialog derives from it (directly, or through `Screen<X, UnbuiltDialog>`) and fills
// itself with `build`, then `showArguments` when its opener sets more of them.
//
// Owned through reference counting; the scene it is added to holds it. GL thread only.
#pragma once

#include <string>

#include "GameUI/Layer/DialogLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Label.h"

class UnbuiltDialog : public DialogLayer {
 public:
  // The panel on the 1280 x 720 design (440 x 220 on an 800 x 480 window).
  static constexpr float kPanelWidth = 704.0f;
  static constexpr float kPanelHeight = 352.0f;
  static constexpr float kNoticeFontSize = 35.0f;

  // A new X, filled; null when X cannot be made.
  template <typename X>
  [[nodiscard]] static X* make(const char* className, const std::string& arguments) {
    X* dialog = X::create();
    if (dialog)
      dialog->build(className, arguments);
    return dialog;
  }

  // The dimmer, the panel with the notice and the close button; the opening is logged when the
  // dialog first enters a scene.
  void build(const char* className, const std::string& arguments);
  // Writes new arguments into the notice.
  void showArguments(const std::string& arguments);
  // Takes the dialog away.
  void close();

  void onEnter() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

 protected:
  UnbuiltDialog() = default;

 private:
  std::string className_;
  std::string arguments_;
  bool opened_ = false;
  engine::RefPtr<engine::Label> notice_;
};
