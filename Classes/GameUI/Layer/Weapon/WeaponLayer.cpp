#include "GameUI/Layer/Weapon/WeaponLayer.h"

#include <string>

#include "GameUI/Layer/Tips/TopCell.h"

WeaponLayer* WeaponLayer::createInstance(int tab, int replaceMode) {
  return make<WeaponLayer>(
      "WeaponLayer", "tab " + std::to_string(tab) + ", replace mode " + std::to_string(replaceMode),
      TOPCELL_TITLE_WEAPON);
}
