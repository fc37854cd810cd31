/*
 * Forwards battle-wide reset, loading and clean-up to the static functions of the sprite classes.
 * Loading is deferred: addLoads only stores callbacks, and the pictures are read when those run.
 */
#include "GameUI/Presenter/SpriteClasses.h"

#include "GameUI/Sprite/Effect/GoneDigitalSprite.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Prop/Prop.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Skill/BigSkill.h"
#include "GameUI/Sprite/Skill/SkillBaseSprite.h"

SpriteClasses* SpriteClasses::getInstance() {
  static SpriteClasses* instance = new SpriteClasses();
  return instance;
}

void SpriteClasses::resetForNewBattle() {
  UserRole::resetTrialGun();
  // This static value outlives a battle, so it has to be set back to 0 by hand.
  RoleBaseSprite::nowIndex = 0;
  Prop::loadParameters();
}

void SpriteClasses::addLoads(BattleCommonLoads::Hooks& hooks) {
  // The lambdas capture nothing, so they stay valid however long the hooks are kept.
  hooks.loadRole = [] { UserRole::loadTex(); };
  hooks.loadCombatDigits = [] { GoneDigitalSprite::loadTex(); };
  hooks.loadSkillsAndProps = [] {
    BigSkill::loadTex();
    SkillBaseSprite::loadTex();
    Prop::loadTex();
  };
}

void SpriteClasses::clearCombatDigits() {
  GoneDigitalSprite::deleteDigital();
}

void SpriteClasses::forgetLoadedKinds() {
  Enemy::deletedAllTex();
}
