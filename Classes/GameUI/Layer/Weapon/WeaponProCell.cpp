/*
 * Fills one panel from a skin, a weapon or a wingman kind and decides which improvement buttons it
 * offers. While the layout loads, numbered nodes go into arrays by the number that ends their
 * name, and the others go through the members table. Given an item, an initWithData overload holds
 * it, starts that kind's timeline, writes the labels and ends in setEquipStates. That last step
 * reads the held pointers, so hold has to come first; the button handlers act on the same
 * pointers.
 */
#include "GameUI/Layer/Weapon/WeaponProCell.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Dao/GoodsDao.h"
#include "Dao/WingmanDao.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Config/UserSkinInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/UserSkin.h"
#include "Model/Data/Wingman.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr int kKnifeType = 3;
// An id holds two values: id / 10 * 10 is the family and id % 10 the quality step. Id 23 is step 3
// of family 20.
constexpr int kSkinFamily = 10;
constexpr int kLastQualityStepWithUp = 3;
constexpr int kLastLevelBelowMax = 4;

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kGrey(119, 119, 119, 255);

std::string text(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

// The number after the prefix when the name is the prefix and a number from 1 to count, else 0.
int numberAfter(const char* name, const char* prefix, int count) {
  const std::size_t length = std::strlen(prefix);
  if (std::strncmp(name, prefix, length) != 0 || name[length] == '\0')
    return 0;
  char* end = nullptr;
  const long number = std::strtol(name + length, &end, 10);
  // With count 7, "propertiesLabel7" gives 7, while "propertiesLabel8" and "propertiesLabel2x"
  // give 0. Numbers start at 1, so 0 is free to mean no match.
  return *end == '\0' && number >= 1 && number <= count ? static_cast<int>(number) : 0;
}

// Holds the node in the numbered slot when it is of the slot's kind; answers what is held.
template <typename T, std::size_t N>
T* holdNumbered(std::array<engine::RefPtr<T>, N>& slots, int number, engine::Node* node) {
  // A node of another kind, or null, empties the slot instead of leaving the earlier node in it.
  // The number must be from 1 to N, which numberAfter ensures when its count is the array's size.
  T* typed = dynamic_cast<T*>(node);
  slots[static_cast<std::size_t>(number - 1)] = typed;
  return typed;
}

}  // namespace

// Lists only the nodes with a name of their own; numbered names are resolved in
// onAssignCCBMemberVariable. The table is built on the first call and shared by all panels.
const WeaponProCell::Members& WeaponProCell::members() {
  using C = WeaponProCell;
  static const Members table = {{"starControl", &C::starControl_},
                                {"upControl", &C::upControl_},
                                {"synthesisControl", &C::synthesisControl_},
                                {"introduceLabel", &C::introduceLabel_},
                                {"dronePropertiesLabel", &C::dronePropertiesLabel_}};
  return table;
}

const WeaponProCell::Selectors& WeaponProCell::selectors() {
  using C = WeaponProCell;
  static const Selectors table = {{"onStar", &C::onStar},
                                  {"onUp", &C::onUp},
                                  {"onSynthesis", &C::onSynthesis},
                                  {"onSkill", &C::onSkill}};
  return table;
}

// Tries the four numbered prefixes first and passes any other name to the base class. A numbered
// name counts as handled even if its node was of the wrong kind, so true is returned and the slot
// stays empty.
bool WeaponProCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberVariableName,
                                              engine::Node* node) {
  if (target != this)
    return false;
  engine::Node* held = nullptr;
  if (int n = numberAfter(memberVariableName, "propertiesLabel", kFigures))
    held = holdNumbered(figureLabels_, n, node);
  else if (int n = numberAfter(memberVariableName, "specialityLabel", kTraitLines))
    held = holdNumbered(traitLabels_, n, node);
  else if (int n = numberAfter(memberVariableName, "skillControl", kSkillButtons))
    held = holdNumbered(skillControls_, n, node);
  else if (int n = numberAfter(memberVariableName, "skillLabel", kSkillButtons))
    held = holdNumbered(skillLabels_, n, node);
  else
    return Screen::onAssignCCBMemberVariable(target, memberVariableName, node);
  // Only a node that exists but failed the cast is logged; a null node is not a wrong kind.
  if (node && !held)
    logWrongKind(memberVariableName, node);
  pushNodeToMap(memberVariableName, held);
  return true;
}

void WeaponProCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  // Starts the panel with the guard down, the same state the button handlers restore when they
  // finish.
  setClickGuarded(false);
}

// The numbered slots are not in the members table, so they must be emptied here in addition to
// what the base class releases. A new numbered array needs a line here too.
void WeaponProCell::releaseBoundMembers() {
  Screen::releaseBoundMembers();
  figureLabels_ = {};
  traitLabels_ = {};
  skillControls_ = {};
  skillLabels_ = {};
}

// Numbers are those of the node names, counted from 1, so label 7 is element 6. Numbers outside
// the range, such as 0 or 8, give null; the three getters below work the same way.
engine::Label* WeaponProCell::getFigureLabel(int number) const {
  return number >= 1 && number <= kFigures ? figureLabels_[number - 1].get() : nullptr;
}

engine::Label* WeaponProCell::getTraitLabel(int number) const {
  return number >= 1 && number <= kTraitLines ? traitLabels_[number - 1].get() : nullptr;
}

engine::ControlButton* WeaponProCell::getSkillButton(int number) const {
  return number >= 1 && number <= kSkillButtons ? skillControls_[number - 1].get() : nullptr;
}

engine::Label* WeaponProCell::getSkillLabel(int number) const {
  return number >= 1 && number <= kSkillButtons ? skillLabels_[number - 1].get() : nullptr;
}

// Setting all three together keeps the tests on the held pointers unambiguous: the kinds not shown
// are always null.
void WeaponProCell::hold(UserSkin* skin, PlayerWeapons* weapon, WingmanInfo* wingman) {
  skin_ = skin;
  weapon_ = weapon;
  wingman_ = wingman;
}

void WeaponProCell::initWithData(UserSkin* skin) {
  hold(skin, nullptr, nullptr);
  // Runs before the null check, so a null skin still switches the panel to the hero timeline but
  // leaves the label texts as they were.
  playTimeLine(EM_WEAPONPROCELL_TIMELINE_HERO);
  if (!skin)
    return;
  UserSkinService* skins = UserSkinService::getInstance();
  const int id = skin->getUserSkinId();
  const int level = skin->getLevel();
  UserSkinInfo* info = skins->getSkinInfo(id);
  // Name and skill text belong to the family, so skin 23 looks up image 20, while its hit points,
  // grenade damage and armor use the full id.
  UserSkinImageInfo* image = skins->getSkinImageInfo(id / kSkinFamily * kSkinFamily);
  setFigure(1, std::to_string(skins->getSkinHp(level, id)));
  setFigure(2, std::to_string(skins->getGrenadeDamage(id, level)));
  setFigure(3, std::to_string(skins->getArmor(id, level)));
  setFigure(4, image ? text(image->getSkillDesc()) : "");
  setFigure(5, image ? text(image->getSkillName()) : "");
  // Without skin info the quality counts as 0, which makes all trait lines grey.
  showTraitLines(skins->getSkinCharacterAll(skin), info ? info->getQuality() : 0);
  setIntroduce(info ? info->getDesc() : "");
  setEquipStates();
}

void WeaponProCell::initWithData(WingmanInfo* wingman) {
  hold(nullptr, nullptr, wingman);
  playTimeLine(EM_WEAPONPROCELL_TIMELINE_DRONE);
  if (!wingman)
    return;
  // The item held is the wingman kind; the level is in the player's own record, which is null when
  // it is not owned. The trait lines are then asked for at level 0.
  Wingman* owned = WingmanDao::getInstance()->findEquieWingman(wingman->getId());
  std::vector<std::string> lines;
  WingmanDao::getInstance()->findWingmanDesc(wingman->getId(), lines,
                                             owned ? owned->getLevel() : 0);
  showTraitLines(lines, wingman->getQualityType());
  if (dronePropertiesLabel_)
    dronePropertiesLabel_->setString(text(wingman->getNatureDesc()));
  setIntroduce(wingman->getCdesc());
  setEquipStates();
}

void WeaponProCell::initWithData(PlayerWeapons* weapon) {
  hold(nullptr, weapon, nullptr);
  if (!weapon) {
    playTimeLine(EM_WEAPONPROCELL_TIMELINE_WEAPON);
    return;
  }
  // Type 3 is a knife and reads its data from WeaponInfo; all other types count as guns and read
  // GunInfo. Figures 6 and 7 are written for guns only.
  const bool gun = weapon->getWType() != kKnifeType;
  playTimeLine(gun ? EM_WEAPONPROCELL_TIMELINE_WEAPON : EM_WEAPONPROCELL_TIMELINE_MELEE);
  std::string description;
  int mark = 0;
  if (gun) {
    const GunInfo* info = weapon->getGunInfo();
    description = info->getCDesc();
    mark = info->getMark();
    setFigure(6, text(info->getSheSu()));
  } else {
    const WeaponInfo* info = weapon->getWeaponInfo();
    description = info->getC_desc();
    mark = info->getMark();
  }
  setFigure(5, std::to_string(weapon->getWeaponsDps()));
  // Reading the pieces makes their row, so the level-up dialog finds it.
  static_cast<void>(GoodsDao::getInstance()->getPlayerProps(GoodsDao::kFirstPiece + mark));
  // Must come before showClip, which needs the bonus found while drawing the skills. For a knife
  // the call still draws its skills, and the bonus goes unused.
  const int clipBonus = showSkills(*weapon);
  if (gun)
    showClip(*weapon->getGunInfo(), weapon->getLevel(), clipBonus);
  setIntroduce(description);
  setEquipStates();
}

// The element's real type chooses the overload. An element of another type, or null, fails both
// casts and the panel keeps what it shows.
void WeaponProCell::initView(const ModelArray& items, int index) {
  if (index < 0 || index >= items.size())
    return;
  ModelBase* item = items.at(index);
  if (auto* weapon = dynamic_cast<PlayerWeapons*>(item))
    initWithData(weapon);
  else if (auto* wingman = dynamic_cast<WingmanInfo*>(item))
    initWithData(wingman);
}

// The bonus raises the clip itself, so it counts in each clip of the total: clip 30, bonus 5 and
// clip count 4 give "35/140". From star 5 the total is replaced by the localized "UNLIMITED" text.
void WeaponProCell::showClip(const GunInfo& gun, int star, int clipBonus) {
  const int clip = gun.getClip() + clipBonus;
  if (star >= kUnlimitedClipStar)
    setFigure(7, std::to_string(clip) + "/" + text("UNLIMITED"));
  else
    setFigure(7, std::to_string(clip) + "/" + std::to_string(clip * gun.getClipCount()));
}

void WeaponProCell::setFigure(int number, const std::string& shown) {
  if (engine::Label* label = getFigureLabel(number))
    label->setString(shown);
}

// Text and colour are set independently. With three lines and whiteBelow 2, the first two are
// white, the third is grey, and labels 4 and 5 are emptied, which clears lines left by an earlier
// item.
void WeaponProCell::showTraitLines(const std::vector<std::string>& lines, int whiteBelow) {
  for (int i = 0; i < kTraitLines; ++i) {
    engine::Label* label = traitLabels_[static_cast<std::size_t>(i)].get();
    if (!label)
      continue;
    label->setString(static_cast<std::size_t>(i) < lines.size() ? lines[i] : "");
    label->setTextColor(i < whiteBelow ? kWhite : kGrey);
  }
}

void WeaponProCell::setIntroduce(const std::string& key) {
  if (introduceLabel_)
    introduceLabel_->setString(text(key));
}

void WeaponProCell::playTimeLine(EM_WEAPONPROCELL_TIMELINE timeline) {
  // Stays null for a value outside the enum, and then no timeline is started.
  const char* name = nullptr;
  switch (timeline) {
    case EM_WEAPONPROCELL_TIMELINE_HERO:
      name = "TL_Hero";
      break;
    case EM_WEAPONPROCELL_TIMELINE_WEAPON:
      name = "TL_Weapon";
      break;
    case EM_WEAPONPROCELL_TIMELINE_MELEE:
      name = "TL_Melee";
      break;
    case EM_WEAPONPROCELL_TIMELINE_DRONE:
      name = "TL_Drone";
      break;
  }
  engine::CCBAnimationManager* manager = getCCBAnimationManager();
  if (name && manager)
    manager->runAnimationsForSequenceNamed(name);
}

void WeaponProCell::showButton(engine::ControlButton* button, bool visible) {
  if (button)
    button->setVisible(visible);
}

// Step 3 at level 5 gives true; step 4 at level 5, or step 3 at level 4, gives false and keeps the
// level-up button.
bool WeaponProCell::offersQualityUp(int qualityStep, int level) {
  return qualityStep <= kLastQualityStepWithUp && level > kLastLevelBelowMax;
}

// For an owned skin or wingman, exactly one of level-up and quality-up is chosen; an unowned one
// hides both. Only the buttons of the held kind are touched, and with nothing held none change.
// Call it again after the item's level or ownership changes.
void WeaponProCell::setEquipStates() {
  if (skin_) {
    const bool owned = skin_->getState() != 0;
    const bool up = offersQualityUp(skin_->getUserSkinId() % kSkinFamily, skin_->getLevel());
    showButton(starControl_.get(), owned && !up);
    showButton(upControl_.get(), owned && up);
  } else if (wingman_) {
    Wingman* owned = WingmanDao::getInstance()->findEquieWingman(wingman_->getId());
    // The null test must stay first, since the rest reads the owned record. The quality step comes
    // from that record's own info, not from the kind held by the panel.
    const bool up =
        owned && offersQualityUp(owned->getWingmanInfo()->getId() % kSkinFamily, owned->getLevel());
    showButton(starControl_.get(), owned && !up);
    showButton(upControl_.get(), owned && up);
  } else if (weapon_) {
    const bool owned = weapon_->getStatus() != 0;
    showButton(starControl_.get(), owned);
    showButton(synthesisControl_.get(), owned);
  }
}
