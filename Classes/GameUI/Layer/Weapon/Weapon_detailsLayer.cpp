#include "GameUI/Layer/Weapon/Weapon_detailsLayer.h"

#include "GameUI/Layer/Tips/TopCell.h"
#include "engine/base/Log.h"

Weapon_detailsLayer* Weapon_detailsLayer::createInstance() {
  return make<Weapon_detailsLayer>("Weapon_detailsLayer", "", TOPCELL_TITLE_WEAPON);
}

void Weapon_detailsLayer::initView(const ModelArray& items, int mode) {
  items_ = items;
  mode_ = mode;
  const ModelBase* first = items.empty() ? nullptr : items.at(0);
  engine::log("Weapon_detailsLayer: details of %s (mode %d), not built yet",
              first ? first->getClassName().c_str() : "nothing", mode);
}
