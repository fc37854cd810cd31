// The stand-in of the weapon details page, pushed as a scene: its title bar's back button pops
// it, and it shows its class name and "not built yet" (`UnbuiltPage`). `initView` keeps the
// one weapon, knife or wingman row it is to show and logs it.
//
// Owned through reference counting (autoreleased by `createInstance`); its scene retains it. It
// holds one reference on each row it keeps. GL thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltPage.h"
#include "Model/Base/ModelBase.h"

class Weapon_detailsLayer : public UnbuiltPage {
 public:
  CREATE_FUNC(Weapon_detailsLayer)
  [[nodiscard]] static Weapon_detailsLayer* createInstance();

  // Keeps the rows (a list of one `PlayerWeapons` or `WingmanInfo`) and the page's mode.
  void initView(const ModelArray& items, int mode);
  [[nodiscard]] const ModelArray& getItems() const { return items_; }
  int getMode() const { return mode_; }

 protected:
  Weapon_detailsLayer() = default;

 private:
  ModelArray items_;
  int mode_ = 0;
};
