// The card of one gun, knife or hero skin, read from "WeaponCell" (root class "WeaponCell",
// the reward icon cell embedded as "Activity_sign_2Dialog"): the weapon's figure in "itemNode",
// its name in "nameNode", its damage per second ("damageTypeLabel", "damageLabel"), the hero
// picture of a skin ("heroSprite", "ui/Weapon/Weapom_Hero_<(skin id - 1100) / 10>.png") and the
// in-use marker ("useSprite"). The screens that embed it drive it with `initView` and
// `playTimeLine`; the timelines "TL_1" to "TL_5" are the embedding screen's looks of the cell.
//
// This is the cell as far as the result dialogs show it: buying, synthesis, strengthening and
// the taps of the armory are not in it yet.
//
// Owned through reference counting; the embedding screen holds it. It holds one reference on
// the weapon and one on the skin it shows. GL thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/UserSkin.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class WeaponCell : public Screen<WeaponCell> {
 public:
  static constexpr const char* kFileName = "WeaponCell";
  static constexpr const char* kClassName = "WeaponCell";
  static constexpr int kTimelineCount = 5;

  CREATE_FUNC(WeaponCell)
  static const Members& members();
  static std::vector<ScreenLoaderPair> screenLoaders();

  // Keeps the record (a `PlayerWeapons` or a `UserSkin`, by its run-time type) and draws the
  // card from it; null draws the card again from what it holds.
  void initView(engine::Ref* record);
  // Runs "TL_1" for 0 to "TL_5" for 4; any other number runs nothing.
  void playTimeLine(int timeline);

  [[nodiscard]] PlayerWeapons* getWeapon() const { return weapon_.get(); }
  [[nodiscard]] UserSkin* getSkin() const { return skin_.get(); }
  // The name the card shows.
  std::string getShownName() const;

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  WeaponCell() = default;

 private:
  void drawWeapon(const PlayerWeapons& weapon);
  void drawSkin(const UserSkin& skin);
  void drawNothing();
  void setName(const std::string& name);
  void setDamage(int damage);

  engine::RefPtr<engine::Node> itemNode_;
  engine::RefPtr<engine::Node> nameNode_;
  engine::RefPtr<engine::Label> damageTypeLabel_;
  engine::RefPtr<engine::Label> damageLabel_;
  engine::RefPtr<engine::Sprite> heroSprite_;
  engine::RefPtr<engine::Sprite> useSprite_;
  engine::RefPtr<engine::Label> nameLabel_;
  engine::RefPtr<PlayerWeapons> weapon_;
  engine::RefPtr<UserSkin> skin_;
};
