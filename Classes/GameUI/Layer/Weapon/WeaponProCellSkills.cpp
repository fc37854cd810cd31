// The properties panel's skill icons: the weapon's skill rows at its star on the buttons in
// use (1 to 6, a knife's 7 and 8), drawn by the weapon skill buttons, and their popups.
#include <vector>

#include "GameUI/Layer/Weapon/WeaponProCell.h"
#include "GameUI/Layer/Weapon/WeaponSkillButtons.h"
#include "Model/Data/PlayerWeapons.h"

namespace {

constexpr int kKnifeType = 3;
constexpr int kFirstKnifeButton = 7;
constexpr int kKnifeButtons = 2;

}  // namespace

int WeaponProCell::showSkills(const PlayerWeapons& weapon) {
  const bool knife = weapon.getWType() == kKnifeType;
  const int first = knife ? kFirstKnifeButton : 1;
  const int count = knife ? kKnifeButtons : kSkillEntries;
  std::vector<weapon_skill_buttons::Slot> slots;
  for (int k = 0; k < count; ++k)
    slots.push_back({getSkillButton(first + k), getSkillLabel(first + k)});
  const int clipBonus = weapon_skill_buttons::show(weapon, slots, skills_);
  // The panel keeps its six entries; a knife's use the first two.
  skills_.resize(kSkillEntries);
  return clipBonus;
}

void WeaponProCell::onSkill(engine::Ref* sender, engine::Control::EventType event) {
  auto* button = dynamic_cast<engine::ControlButton*>(sender);
  const int tag = button ? button->getTag() : 0;
  if (tag < 1 || tag > kSkillEntries)
    return;
  weapon_skill_buttons::popup(button, skills_[static_cast<std::size_t>(tag - 1)], event);
}
