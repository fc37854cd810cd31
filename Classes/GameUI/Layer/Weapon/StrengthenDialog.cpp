#include "GameUI/Layer/Weapon/StrengthenDialog.h"

#include <string>

#include "Model/Data/PlayerWeapons.h"

StrengthenDialog* StrengthenDialog::createInstance() {
  return make<StrengthenDialog>("StrengthenDialog", "");
}

void StrengthenDialog::initWithData(const PlayerWeapons* weapon) {
  showArguments(weapon ? "weapon " + std::to_string(weapon->getId()) : "no weapon");
}
