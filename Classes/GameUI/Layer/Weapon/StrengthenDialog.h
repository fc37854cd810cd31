// The stand-in of the strengthen dialog of one weapon: a dialog that shows its class name, the
// weapon it was opened on and "not built yet", closed by its button or a tap outside its panel,
// which runs its close callback (`UnbuiltDialog`).
//
// Owned through reference counting (autoreleased by `createInstance`); the scene it is added to
// holds it. GL thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltDialog.h"

class PlayerWeapons;

class StrengthenDialog : public UnbuiltDialog {
 public:
  static constexpr const char* kOverlayName = "StrengthenDialog";

  CREATE_FUNC(StrengthenDialog)
  [[nodiscard]] static StrengthenDialog* createInstance();
  // Names the weapon in the notice; null names none.
  void initWithData(const PlayerWeapons* weapon);

 protected:
  StrengthenDialog() = default;
};
