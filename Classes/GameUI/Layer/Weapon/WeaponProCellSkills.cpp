// The properties panel's skill icons: one button per skill row of the weapon at its star, its
// popup entry, and the clip bonus of the unlocked buff-37 skills.
#include <string>

#include "Dao/WeaponsDao.h"
#include "GameUI/Layer/Weapon/WeaponProCell.h"
#include "Model/Config/GunHaveSkillInfo.h"
#include "Model/Config/GunSkillInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"

namespace {

constexpr int kKnifeType = 3;
// Knives use the buttons 7 and 8, every other kind 1 to 6.
constexpr int kFirstKnifeButton = 7;
constexpr int kKnifeButtons = 2;
constexpr int kLockSignTag = 1;
constexpr int kClipBuff = 37;
constexpr std::size_t kDescriptionSize = 512;

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kGrey(119, 119, 119, 255);

std::string text(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

// The skill's description text with one whole number in it (a text that does not take one
// is shown as it stands, logged).
std::string describe(const GunSkillInfo& skill, int value) {
  return ConfigFormat::format(text(skill.getDesc()), kDescriptionSize, value);
}

void setLocked(engine::ControlButton* button, engine::Label* label, bool locked) {
  UiService::getInstance()->setNodeToGray(button, !locked);
  if (label)
    label->setTextColor(locked ? kGrey : kWhite);
  if (engine::Node* lock = button->getChildByTag(kLockSignTag)) {
    if (locked)
      lock->setLocalZOrder(1);
    lock->setVisible(locked);
  }
}

}  // namespace

int WeaponProCell::showSkills(const PlayerWeapons& weapon) {
  WeaponsDao* weapons = WeaponsDao::getInstance();
  const int star = weapon.getLevel();
  const ModelArray rows = weapons->getWeaponOwnSkillById(weapon.getId());
  const bool knife = weapon.getWType() == kKnifeType;
  const int first = knife ? kFirstKnifeButton : 1;
  const int count = knife ? kKnifeButtons : kSkillEntries;
  int clipBonus = 0;
  for (int k = 0; k < count; ++k) {
    engine::ControlButton* button = getSkillButton(first + k);
    engine::Label* label = getSkillLabel(first + k);
    auto* row = k < rows.size() ? dynamic_cast<GunHaveSkillInfo*>(rows.at(k)) : nullptr;
    GunSkillInfo* current =
        row ? weapons->getWeaponSkillById(row->getSkillIdByStar(star)) : nullptr;
    if (!current || !button) {
      showNoSkill(k, button, label);
      continue;
    }
    SkillEntry& entry = skills_[static_cast<std::size_t>(k)];
    button->setVisible(true);
    UiService::getInstance()->setControlButtonBG(button, current->getIcon());
    entry.level = current->getLevel();
    entry.name = text(current->getName());
    if (label)
      label->setString(entry.name);
    const bool locked = entry.level == 0;
    setLocked(button, label, locked);
    if (locked) {
      GunSkillInfo* next = weapons->getWeaponSkillById(row->getNextSkillId(star));
      entry.description = describe(*current, next ? next->getBuffValue() : 0);
      entry.starNeeded = row->getNextNeedStar(star, current->getId());
    } else {
      entry.description = describe(*current, current->getBuffValue());
      entry.starNeeded = 0;
      if (current->getBuffId() == kClipBuff)
        clipBonus = current->getBuffValue();
    }
  }
  return clipBonus;
}

void WeaponProCell::showNoSkill(int entry, engine::ControlButton* button, engine::Label* label) {
  if (button)
    button->setVisible(false);
  if (label)
    label->setString("");
  SkillEntry& skill = skills_[static_cast<std::size_t>(entry)];
  skill.level = 0;
  skill.starNeeded = 0;
  skill.description.clear();
}

void WeaponProCell::onSkill(engine::Ref* sender, engine::Control::EventType event) {
  auto* button = dynamic_cast<engine::ControlButton*>(sender);
  const int tag = button ? button->getTag() : 0;
  if (tag < 1 || tag > kSkillEntries)
    return;
  UiService* ui = UiService::getInstance();
  if (event == engine::Control::EventType::TOUCH_DOWN ||
      event == engine::Control::EventType::DRAG_ENTER) {
    const SkillEntry& entry = skills_[static_cast<std::size_t>(tag - 1)];
    ui->showSkillDetails(true, button, entry.level, entry.starNeeded, entry.name,
                         entry.description);
  } else {
    ui->showSkillDetails(false, button, 0, 0, "", "");
  }
}
