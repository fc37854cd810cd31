// The stand-in of the quality-up dialog of one hero skin: a dialog that shows its class name,
// the skin it was opened on and "not built yet", closed by its button or a tap outside its
// panel, which runs its close callback (`UnbuiltDialog`).
//
// Owned through reference counting (autoreleased by `createInstance`); the scene it is added to
// holds it. GL thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltDialog.h"

class UserSkin;

class SkinQualityUpDialog : public UnbuiltDialog {
 public:
  static constexpr const char* kOverlayName = "SkinQualityUpDialog";

  CREATE_FUNC(SkinQualityUpDialog)
  // The dialog of the skin; null names none.
  [[nodiscard]] static SkinQualityUpDialog* createInstance(const UserSkin* skin);

 protected:
  SkinQualityUpDialog() = default;
};
