// The stand-in of the properties panel the armory embeds (file "PropertiesCell", root class
// "PropertiesCell"): until the panel is built it names the item it was given and says "not
// built yet" in its label "infoLabel".
//
// Owned through reference counting; the armory that embeds it holds it. GL thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Label.h"

class WeaponProCell : public Screen<WeaponProCell> {
 public:
  static constexpr const char* kFileName = "PropertiesCell";
  static constexpr const char* kClassName = "PropertiesCell";

  CREATE_FUNC(WeaponProCell)
  static const Members& members();

  // The item shown: a `PlayerWeapons` or a `WingmanInfo`; null shows none.
  void initWithData(engine::Ref* item);
  [[nodiscard]] engine::Ref* getItem() const { return item_.get(); }

 protected:
  WeaponProCell() = default;

 private:
  engine::RefPtr<engine::Label> infoLabel_;
  engine::RefPtr<engine::Ref> item_;
};
