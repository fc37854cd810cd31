// The stand-in of the level-up dialog of one weapon, skin or wingman: a dialog that shows its
// class name, the kind and the item it was opened on and "not built yet", closed by its button
// or a tap outside its panel, which runs its close callback (`UnbuiltDialog`).
//
// Owned through reference counting (autoreleased by `createInstance`); the scene it is added to
// holds it. GL thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltDialog.h"

namespace engine {
class Ref;
}

// The kind of item the dialog levels up.
enum EM_UPGRADEDIALOG_TYPE {
  EM_UPGRADEDIALOG_TYPE_WEAPON = 1,
  EM_UPGRADEDIALOG_TYPE_SKIN = 2,
  EM_UPGRADEDIALOG_TYPE_WINGMAN = 3,
};

class UpgradeDialog : public UnbuiltDialog {
 public:
  static constexpr const char* kOverlayName = "UpgradeDialog";

  CREATE_FUNC(UpgradeDialog)
  // The dialog of the kind for the item (a `PlayerWeapons`, a `UserSkin` or a `WingmanInfo`).
  [[nodiscard]] static UpgradeDialog* createInstance(EM_UPGRADEDIALOG_TYPE kind, engine::Ref* item);

 protected:
  UpgradeDialog() = default;
};
