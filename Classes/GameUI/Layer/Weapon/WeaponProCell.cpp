#include "GameUI/Layer/Weapon/WeaponProCell.h"

#include <string>

#include "Model/Config/WingmanInfo.h"
#include "Model/Data/PlayerWeapons.h"

const WeaponProCell::Members& WeaponProCell::members() {
  static const Members table = {{"infoLabel", &WeaponProCell::infoLabel_}};
  return table;
}

void WeaponProCell::initWithData(engine::Ref* item) {
  item_ = item;
  std::string shown = "no item";
  if (const auto* weapon = dynamic_cast<const PlayerWeapons*>(item))
    shown = "weapon " + std::to_string(weapon->getId());
  else if (const auto* wingman = dynamic_cast<const WingmanInfo*>(item))
    shown = "wingman " + std::to_string(wingman->getId());
  if (infoLabel_)
    infoLabel_->setString("WeaponProCell: " + shown + ", not built yet");
}
