// The quality-up dialog of one owned wingman kind: the wingman now and at its next quality, the
// debris and diamonds the step costs, and the button that raises it.
//
// Owned through reference counting (autoreleased by `createInstance`); the scene it is added to
// holds it. GL thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltDialog.h"

class WingmanInfo;

class WingmanQualityUpDialog : public UnbuiltDialog {
 public:
  static constexpr const char* kOverlayName = "WingmanQualityUpDialog";

  CREATE_FUNC(WingmanQualityUpDialog)
  // The dialog of the wingman kind; null names none.
  [[nodiscard]] static WingmanQualityUpDialog* createInstance(const WingmanInfo* wingman);

 protected:
  WingmanQualityUpDialog() = default;
};
