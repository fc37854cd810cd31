// The stand-in of the rankings of a kind (1 power, 2 PVP place): a dialog that shows its class
// name, its arguments and "not built yet", closed by its button or a tap outside its panel, which
// runs its close callback (`UnbuiltDialog`).
//
// Owned through reference counting (autoreleased by `createInstance`); the scene it is added to
// holds it. GL thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltDialog.h"

class RankDialog : public UnbuiltDialog {
 public:
  CREATE_FUNC(RankDialog)
  [[nodiscard]] static RankDialog* createInstance(int kind);

 protected:
  RankDialog() = default;
};
