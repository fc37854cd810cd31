/*
 * Draws a weapon's skills on a list of button and label slots and keeps what each popup will say.
 * The show function matches skill rows to slots by position, draws each skill as locked or
 * unlocked, and fills one entry per slot. The caller keeps those entries and later hands one to
 * popup, so a press reads stored text instead of looking the skill up again.
 */
#include "GameUI/Layer/Weapon/WeaponSkillButtons.h"

#include "Dao/WeaponsDao.h"
#include "Model/Config/GunHaveSkillInfo.h"
#include "Model/Config/GunSkillInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

namespace {

constexpr int kLockSignTag = 1;
constexpr int kClipBuff = 37;
constexpr std::size_t kDescriptionSize = 512;

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kGrey(119, 119, 119, 255);

std::string text(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

// The localized text is a format pattern, and the value fills its place, so one text serves
// several strengths of a skill.
std::string describe(const GunSkillInfo& skill, int value) {
  return ConfigFormat::format(text(skill.getDesc()), kDescriptionSize, value);
}

// The button must not be null; show tests it before calling. The label and the lock sign may be
// missing.
void setLocked(engine::ControlButton* button, engine::Label* label, bool locked) {
  UiService::getInstance()->setNodeToGray(button, !locked);
  if (label)
    label->setTextColor(locked ? kGrey : kWhite);
  if (engine::Node* lock = button->getChildByTag(kLockSignTag)) {
    // Raised above siblings at order 0, so the button's other children do not cover the sign.
    if (locked)
      lock->setLocalZOrder(1);
    lock->setVisible(locked);
  }
}

void showNone(const weapon_skill_buttons::Slot& slot, weapon_skill_buttons::Entry& entry) {
  if (slot.button)
    slot.button->setVisible(false);
  if (slot.label)
    slot.label->setString("");
  entry.level = 0;
  entry.starNeeded = 0;
  entry.description.clear();
}

}  // namespace

namespace weapon_skill_buttons {

// Returns the clip bonus of the unlocked skills, or 0 if there is none. The entries are resized to
// the slots, so a caller that needs more of them must enlarge the list afterwards.
int show(const PlayerWeapons& weapon, const std::vector<Slot>& slots, std::vector<Entry>& entries) {
  WeaponsDao* weapons = WeaponsDao::getInstance();
  const int star = weapon.getLevel();
  const ModelArray rows = weapons->getWeaponOwnSkillById(weapon.getId());
  entries.resize(slots.size());
  int clipBonus = 0;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    const Slot& slot = slots[k];
    Entry& entry = entries[k];
    // A weapon with fewer rows than slots gives null for the rest: with four rows and six slots,
    // the last two are hidden by showNone.
    auto* row = static_cast<std::ptrdiff_t>(k) < rows.size()
                    ? dynamic_cast<GunHaveSkillInfo*>(rows.at(static_cast<std::ptrdiff_t>(k)))
                    : nullptr;
    GunSkillInfo* current =
        row ? weapons->getWeaponSkillById(row->getSkillIdByStar(star)) : nullptr;
    if (!current || !slot.button) {
      showNone(slot, entry);
      continue;
    }
    slot.button->setVisible(true);
    UiService::getInstance()->setControlButtonBG(slot.button, current->getIcon());
    entry.level = current->getLevel();
    entry.name = text(current->getName());
    if (slot.label)
      slot.label->setString(entry.name);
    // The star picks the skill from the row, and a skill of level 0 stands for one not yet
    // unlocked.
    const bool locked = entry.level == 0;
    setLocked(slot.button, slot.label, locked);
    if (locked) {
      // A locked skill is described with the buff value of the next skill in its row, so the
      // player reads what unlocking brings; without a next skill the value is 0.
      GunSkillInfo* next = weapons->getWeaponSkillById(row->getNextSkillId(star));
      entry.description = describe(*current, next ? next->getBuffValue() : 0);
      entry.starNeeded = row->getNextNeedStar(star, current->getId());
    } else {
      entry.description = describe(*current, current->getBuffValue());
      entry.starNeeded = 0;
      // Assigned, not added: two unlocked clip skills of 5 and 8 give 8, not 13. Locked skills
      // never reach this line.
      if (current->getBuffId() == kClipBuff)
        clipBonus = current->getBuffValue();
    }
  }
  return clipBonus;
}

// Any event other than touch down or drag enter hides the popup, so lifting the finger or dragging
// off the button both close it.
void popup(engine::ControlButton* button, const Entry& entry, engine::Control::EventType event) {
  UiService* ui = UiService::getInstance();
  if (event == engine::Control::EventType::TOUCH_DOWN ||
      event == engine::Control::EventType::DRAG_ENTER)
    ui->showSkillDetails(true, button, entry.level, entry.starNeeded, entry.name,
                         entry.description);
  else
    ui->showSkillDetails(false, button, 0, 0, "", "");
}

}  // namespace weapon_skill_buttons
