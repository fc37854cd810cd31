// The player's character's big skill: when it may start, its four kinds, their time on the
// skill bar and their end.
//
// `bigKillCheck`: a big skill's worth of points (kBigSkillCost) and the character on the
// ground, alive, not charging, using no skill and in no big skill. The big skill layer's first
// frame event starts it (`bigSkill`): the battle resumes, the points it started from show under
// the bar, and the kind follows the skin's buffs: 300 stealth, 301 the trial gun (which takes
// kBigSkillCost at once and lasts until the gun is put away), 302 wind, else the skill
// sprites. The pose "dazhao" plays, the character is protected for a second and mends armour
// by buff 201. The kinds 1, 3 and 4 last their buff's seconds (300, 302, 303), draining the
// points evenly (`runBigSkill`); the sprites of kind 4 move and strike meanwhile. The end
// (`bigSkillEnd`) undoes the kind's look and clears the bar's kept points.
#include <algorithm>
#include <cstdio>

#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/Gun/BaseGunSprite.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "GameUI/Sprite/Skill/SkinSkill_4.h"
#include "Model/Data/AttackNature.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Util/TimeUtil.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"

namespace {

constexpr int kStealthBuff = 300;
constexpr int kTrialGunBuff = 301;
constexpr int kWindBuff = 302;
constexpr int kSpriteBuff = 303;
constexpr int kArmourBuff = 201;
constexpr int kProtectedMillis = 1000;
constexpr int kHalfOpacity = 128;
constexpr int kFullOpacity = 255;
constexpr const char* kEffectFolder = "lighteffects";
constexpr const char* kSoundFormat = "strokes_%d";
constexpr int kEffectZOrder = 100;
constexpr float kEffectDrop = 30.0f;
// A skill sprite's strike on an obstacle.
constexpr int kSpriteObstacleDamage = 1000;

}  // namespace

bool UserRole::bigKillCheck() const {
  return sp_ >= kBigSkillCost && !getSkilling() && !getJumping() && !getDeadth() &&
         getBigSkillType() == 0 && !xuliing_;
}

void UserRole::bigSkill() {
  GameService* battle = GameService::getInstance();
  battle->setPause(false, true);
  bigSkillSp_ = getSP();
  if (BattleScreen* screen = battle->getBattleScreen())
    screen->setLeftSp(bigSkillSp_);
  int kind = kSpriteSkill;
  if (buffValue(kStealthBuff) >= 1) {
    kind = kStealthSkill;
  } else if (buffValue(kTrialGunBuff) >= 1) {
    kind = kTrialGunSkill;
    tryOn(kBigSkillTrialGun);
  } else if (buffValue(kWindBuff) >= 1) {
    kind = kWindSkill;
    makeWindEffect();
  }
  setBigSkillType(kind);
  if (kind == kTrialGunSkill)
    changeSp(-kBigSkillCost);
  else
    bigSkillElapsed_ = 0.0f;
  char sound[32];
  std::snprintf(sound, sizeof sound, kSoundFormat, kind);
  SoundService::getInstance()->playEffect(sound, false);
  setAtting(false);
  setLastHurtTime(TimeUtil::currentTimeMillis() + kProtectedMillis);
  RoleBaseSprite::setState(kStanding);
  if (engine::Armature* armature = getArmature())
    armature->getAnimation()->play(kBigSkillMovement);
  setSkilling(true);
  mainIndex_ = -1;
  if (buffValue(kArmourBuff) > 0)
    mendArmourBy(kArmourBuff);
}

void UserRole::makeWindEffect() {
  if (bigSkillEffect_)
    return;
  bigSkillEffect_ = ActorDisplay::createArmature(kEffectFolder, kWindEffect, "");
  if (!bigSkillEffect_)
    return;
  bigSkillEffect_->setPosition(getContentSize().width * 0.5f, -kEffectDrop);
  bigSkillEffect_->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
  addChild(bigSkillEffect_.get(), kEffectZOrder);
  bigSkillEffect_->pause();
  bigSkillEffect_->setVisible(false);
  bigSkillEffect_->getAnimation()->setFrameEventCallFunc(
      [this](engine::Bone* bone, const std::string& event, int origin, int current) {
        onFrameEvent(bone, event, origin, current);
      });
}

int UserRole::bigSkillTimeBuff() const {
  switch (getBigSkillType()) {
    case kStealthSkill:
      return kStealthBuff;
    case kWindSkill:
      return kWindBuff;
    case kSpriteSkill:
      return kSpriteBuff;
    default:
      return 0;
  }
}

void UserRole::runBigSkill(float dt) {
  const int timeBuff = bigSkillTimeBuff();
  if (timeBuff == 0)
    return;
  const float seconds = static_cast<float>(buffValue(timeBuff));
  if (!(bigSkillElapsed_ + dt < seconds)) {
    bigSkillEnd();
    return;
  }
  bigSkillElapsed_ += dt;
  changeSp(dt * -kBigSkillCost / seconds);
  if (getBigSkillType() != kSpriteSkill)
    return;
  GameService* battle = GameService::getInstance();
  for (SkillBaseSprite* sprite : bigSkillSprites_) {
    sprite->move(dt);
    for (engine::Node* node : battle->getEnemys()) {
      auto* enemy = dynamic_cast<RoleBaseSprite*>(node);
      if (enemy && enemy->isVisible() && battle->isInVisibleRange(enemy->getBoundingBox(), false) &&
          sprite->collisionCheckWithBoneAndRole(enemy))
        sprite->onCollision(enemy);
    }
    for (engine::Node* node : battle->getObstacles()) {
      auto* obstacle = dynamic_cast<ObstaclesBase*>(node);
      if (!obstacle || !obstacle->isVisible())
        continue;
      const engine::Rect box = obstacle->getBoundingBox();
      if (battle->isInVisibleRange(box, false) &&
          sprite->collisionCheck(box, 0.0f, engine::Vec2(), 0))
        obstacle->underAttack(kSpriteObstacleDamage, this, AttackNature(), 0, 0, 0.0f);
    }
    sprite->move(dt);
  }
}

void UserRole::bigSkillEnd() {
  GameService* battle = GameService::getInstance();
  if (!battle->getGameing())
    return;
  switch (getBigSkillType()) {
    case kStealthSkill:
      if (BaseGunSprite* gun = getGun())
        setChildrenOpacity(gun, kFullOpacity, false);
      setChildrenOpacity(getArmature(), kFullOpacity, false);
      break;
    case kWindSkill:
      if (bigSkillEffect_) {
        bigSkillEffect_->pause();
        bigSkillEffect_->setVisible(false);
      }
      break;
    case kSpriteSkill:
      for (SkillBaseSprite* sprite : bigSkillSprites_) sprite->destroy();
      bigSkillSprites_.clear();
      break;
    default:
      break;
  }
  bigSkillSp_ = 0;
  bigSkillElapsed_ = 0.0f;
  setBigSkillType(0);
  if (BattleScreen* screen = battle->getBattleScreen()) {
    screen->setLeftSp(0);
    screen->setSp(getSP());
  }
}

void UserRole::showStealth() {
  if (getBigSkillType() == kStealthSkill)
    setChildrenOpacity(getArmature(), kHalfOpacity, false);
}

void UserRole::showWind() {
  if (getBigSkillType() != kWindSkill || !bigSkillEffect_)
    return;
  bigSkillEffect_->resume();
  bigSkillEffect_->getAnimation()->playWithIndex(0);
  bigSkillEffect_->setVisible(true);
}

void UserRole::callSkillSprite(int index) {
  if (getBigSkillType() != kSpriteSkill)
    return;
  SkinSkill_4* sprite = SkinSkill_4::create(this);
  if (!sprite)
    return;
  GameService::getInstance()->addChildTobg(sprite);
  sprite->setIndex(index);
  bigSkillSprites_.pushBack(sprite);
  sprite->setLocalZOrder(getLocalZOrder() + (index > 2 ? 1 : -1));
}
