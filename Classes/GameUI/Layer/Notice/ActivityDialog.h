// The stand-in of the activity centre on a tab (0 the first, 1 the sign-in): a dialog that shows
// its class name, its arguments and "not built yet", closed by its button or a tap outside its
// panel, which runs its close callback (`UnbuiltDialog`).
//
// Owned through reference counting (autoreleased by `createInstance`); the scene it is added to
// holds it. GL thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltDialog.h"

class ActivityDialog : public UnbuiltDialog {
 public:
  CREATE_FUNC(ActivityDialog)
  [[nodiscard]] static ActivityDialog* createInstance(int tab);

 protected:
  ActivityDialog() = default;
};
