// The properties panel of one item (file "PropertiesCell", root class "PropertiesCell"): a gun
// or knife (`PlayerWeapons`), a wingman kind (`WingmanInfo`) or a hero skin (`UserSkin`). It
// shows the item's figures ("propertiesLabel1" to 7), description, trait lines
// ("specialityLabel1" to 5, white up to the item's quality, grey after) and, for guns and
// knives, the skills by star on "skillControl1" to 6 (knives 7 and 8), each with its name
// under it; a locked skill is grey with its lock sign (the button's child tag 1) and names the
// star it needs in its press-and-hold popup. Its three buttons open the level-up dialog
// ("starControl"), the quality-up dialogs ("upControl", skins and wingmen) and the strengthen
// dialog ("synthesisControl", guns and knives), each as an overlay of the running scene.
//
// The armory and the skin screen embed it and call `initWithData` whenever their item changes;
// the panel does not refresh itself after a dialog it opened changed the item.
//
// Ownership: reference counted; the embedding screen holds it. It holds the item shown (one
// reference; showing another lets it go). GL thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Weapon/WeaponSkillButtons.h"
#include "Model/Base/ModelBase.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/UserSkin.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

class GunInfo;

// The panel's timelines, by the kind of item shown.
enum EM_WEAPONPROCELL_TIMELINE {
  EM_WEAPONPROCELL_TIMELINE_HERO = 10,
  EM_WEAPONPROCELL_TIMELINE_WEAPON = 11,
  EM_WEAPONPROCELL_TIMELINE_MELEE = 12,
  EM_WEAPONPROCELL_TIMELINE_DRONE = 13,
};

class WeaponProCell : public Screen<WeaponProCell> {
 public:
  static constexpr const char* kFileName = "PropertiesCell";
  static constexpr const char* kClassName = "PropertiesCell";
  static constexpr int kFigures = 7;
  static constexpr int kTraitLines = 5;
  static constexpr int kSkillButtons = 8;
  static constexpr int kSkillEntries = 6;
  // The star from which a gun's clip total is unlimited.
  static constexpr int kUnlimitedClipStar = 5;

  // What the popup of one skill button says.
  using SkillEntry = weapon_skill_buttons::Entry;

  CREATE_FUNC(WeaponProCell)
  static const Members& members();
  static const Selectors& selectors();

  // Show a skin, a gun or knife, or a wingman kind; null shows nothing more.
  void initWithData(UserSkin* skin);
  void initWithData(PlayerWeapons* weapon);
  void initWithData(WingmanInfo* wingman);
  // The element at the index: a `PlayerWeapons` or a `WingmanInfo`; anything else (or an index
  // outside the list) changes nothing.
  void initView(const ModelArray& items, int index);
  // Shows or hides the improvement buttons for the item held.
  void setEquipStates();
  void playTimeLine(EM_WEAPONPROCELL_TIMELINE timeline);

  void onStar(engine::Ref* sender, engine::Control::EventType event);
  void onUp(engine::Ref* sender, engine::Control::EventType event);
  void onSynthesis(engine::Ref* sender, engine::Control::EventType event);
  // Every control event of a skill button: touch down and drag enter show its popup, any
  // other hides it. The button's tag n (1, 2, ... in list order) chooses entry n.
  void onSkill(engine::Ref* sender, engine::Control::EventType event);

  [[nodiscard]] bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberVariableName,
                                               engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

  [[nodiscard]] UserSkin* getSkin() const { return skin_.get(); }
  [[nodiscard]] PlayerWeapons* getWeapon() const { return weapon_.get(); }
  [[nodiscard]] WingmanInfo* getWingman() const { return wingman_.get(); }
  [[nodiscard]] const SkillEntry& getSkillEntry(int index) const {
    return skills_.at(static_cast<std::size_t>(index));
  }
  [[nodiscard]] engine::Label* getFigureLabel(int number) const;
  [[nodiscard]] engine::Label* getTraitLabel(int number) const;
  [[nodiscard]] engine::ControlButton* getSkillButton(int number) const;
  [[nodiscard]] engine::Label* getSkillLabel(int number) const;

 protected:
  WeaponProCell() = default;
  void releaseBoundMembers() override;

 private:
  // Holds exactly one item kind, letting the other two go.
  void hold(UserSkin* skin, PlayerWeapons* weapon, WingmanInfo* wingman);
  void setFigure(int number, const std::string& text);
  void showTraitLines(const std::vector<std::string>& lines, int whiteBelow);
  // The skill buttons of the weapon at its star; answers the clip bonus of its unlocked
  // buff-37 skills (the later replaces the earlier).
  int showSkills(const PlayerWeapons& weapon);
  // A gun's clip and its total at the star, raised by the bonus.
  void showClip(const GunInfo& gun, int star, int clipBonus);
  void setIntroduce(const std::string& key);
  static void showButton(engine::ControlButton* button, bool visible);
  // Whether the level-up button gives way to the quality-up one: an owned item at level 5
  // whose quality step is 3 or less.
  [[nodiscard]] static bool offersQualityUp(int qualityStep, int level);
  // Opens the overlay under its name at the origin; a null dialog opens nothing.
  static void addOverlay(const char* name, engine::Node* dialog);
  static void showMessage(const std::string& key);

  engine::RefPtr<engine::ControlButton> starControl_;
  engine::RefPtr<engine::ControlButton> upControl_;
  engine::RefPtr<engine::ControlButton> synthesisControl_;
  engine::RefPtr<engine::Label> introduceLabel_;
  engine::RefPtr<engine::Label> dronePropertiesLabel_;
  std::array<engine::RefPtr<engine::Label>, kFigures> figureLabels_;
  std::array<engine::RefPtr<engine::Label>, kTraitLines> traitLabels_;
  std::array<engine::RefPtr<engine::ControlButton>, kSkillButtons> skillControls_;
  std::array<engine::RefPtr<engine::Label>, kSkillButtons> skillLabels_;

  engine::RefPtr<UserSkin> skin_;
  engine::RefPtr<PlayerWeapons> weapon_;
  engine::RefPtr<WingmanInfo> wingman_;
  // One entry per skill button in use, in list order (six, or two for a knife).
  std::vector<SkillEntry> skills_ = std::vector<SkillEntry>(kSkillEntries);
};
