// The battle's sprite classes as the controller reaches them as a whole: the player's character
// (`UserRole`: its trial gun, its pictures), the enemies (`Enemy`: the sprite indices and the
// preloaded kinds), the combat digits (`GoneDigitalSprite`), the big skill (`BigSkill`), the
// skin's skill sprites (`SkillBaseSprite`) and the props (`Prop`: the weapons their drop rows
// follow, refilled for a new battle, and their armatures).
//
// One process-wide instance, never destroyed; the start-up registers it as the battle's sprite
// classes. GL thread only.
#pragma once

#include "Service/Game/BattleSpriteClasses.h"

class SpriteClasses : public BattleSpriteClasses {
 public:
  [[nodiscard]] static SpriteClasses* getInstance();

  void resetForNewBattle() override;
  void addLoads(BattleCommonLoads::Hooks& hooks) override;
  void clearCombatDigits() override;
  void forgetLoadedKinds() override;

 private:
  SpriteClasses() = default;
};
