// The stand-in of the returning-player welfare on a page: a dialog that shows its class name, its
// arguments and "not built yet", closed by its button or a tap outside its panel, which runs its
// close callback (`UnbuiltDialog`).
//
// Owned through reference counting (autoreleased by `createInstance`); the scene it is added to
// holds it. GL thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltDialog.h"

class ReturnDialog : public UnbuiltDialog {
 public:
  CREATE_FUNC(ReturnDialog)
  [[nodiscard]] static ReturnDialog* createInstance(int index);

 protected:
  ReturnDialog() = default;
};
