// The skill buttons of a gun or knife at its star, as the weapon details page shows them: one
// button per skill row (`WeaponsDao::getWeaponOwnSkillById`), the current skill's icon and name,
// grey with its lock sign (the button's child tag 1) while the skill is not unlocked, and the
// entry its press-and-hold popup shows: an unlocked skill's description with its own value, a
// locked one's with the next skill's value and the star it needs. Spare buttons are hidden.
//
// Stateless; GL thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Control.h"

class PlayerWeapons;
namespace engine {
class ControlButton;
class Label;
}  // namespace engine

namespace weapon_skill_buttons {

struct Entry {
  int level = 0;  // 0: not unlocked at the weapon's star
  int starNeeded = 0;
  std::string name;
  std::string description;
};

struct Slot {
  engine::ControlButton* button = nullptr;
  engine::Label* label = nullptr;
};

// Fills the slots and their entries (one each) in row order; answers the clip bonus of the
// unlocked buff-37 skills (a later one replaces an earlier one).
int show(const PlayerWeapons& weapon, const std::vector<Slot>& slots, std::vector<Entry>& entries);
// A skill button's event: touch down and drag enter show the entry's popup, any other hides it.
void popup(engine::ControlButton* button, const Entry& entry, engine::Control::EventType event);

}  // namespace weapon_skill_buttons
