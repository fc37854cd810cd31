// The player's character's health: healing and the blood pack, reaching no health, death and
// the revival with its pose.
#include <algorithm>
#include <cmath>

#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/SoundService.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"

namespace {

constexpr int kFirstGuide = 1;
constexpr const char* kHealSound = "zj_Health";
constexpr const char* kReviveSound = "fuhuo";
// The heal effect on the character: its place, z order, speed and its movements for health
// and for armour.
const engine::Vec2 kHealEffectAt(45.0f, 30.0f);
constexpr int kHealEffectZOrder = 100;
constexpr float kHealEffectSpeed = 0.5f;
constexpr int kHealthHealMovement = 0;
constexpr int kArmourHealMovement = 1;
constexpr int kHideHitOverlay = -1;
// Below this height the character has fallen out of the map and is revived on a shape.
constexpr float kFallenOutBelow = -100.0f;
constexpr int kNoSound = -1;
// The sound id a revival leaves, which lets the low-health sound start again.
constexpr int kRevivedSound = 0;

[[nodiscard]] bool inFirstTutorial() {
  return GuideService::getInstance()->isGuiding(kFirstGuide, -1);
}

}  // namespace

int UserRole::soundId_ = -1;

void UserRole::resetDamageValues() {
  soundId_ = kNoSound;
  healEffect_ = nullptr;
  lastHurtTime_ = 0;
  actionLock_ = false;
}

void UserRole::addHp(int amount, bool toArmour) {
  if (getDeadth() || amount == 0)
    return;
  SoundService* sound = SoundService::getInstance();
  if (!inFirstTutorial()) {
    if (soundId_ != kNoSound)
      sound->stopEffect(soundId_);
    soundId_ = sound->playEffect(kHealSound, false);
  }
  const double boost = 1.0 + buffValue(kHealBoostBuff) / 100.0;
  if (toArmour) {
    armor_ = static_cast<int>(std::min<double>(armor_ + amount * boost, maxArmor()));
    GameService::getInstance()->updateHp(getHp(), true);
    playHealEffect(kArmourHealMovement);
  } else {
    changeHp(static_cast<int>(amount * boost));
    playHealEffect(kHealthHealMovement);
  }
  GameService::getInstance()->runHitAction(kHideHitOverlay);
}

void UserRole::playHealEffect(int index) {
  if (!healEffect_) {
    // A package without the effect shows none; the heal is the same.
    if (!engine::ArmatureDataManager::getInstance()->hasArmatureData(kHealEffectArmature))
      return;
    healEffect_ = engine::Armature::create(kHealEffectArmature);
    healEffect_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    healEffect_->setPosition(kHealEffectAt);
    healEffect_->getAnimation()->setSpeedScale(kHealEffectSpeed);
    addChild(healEffect_.get(), kHealEffectZOrder);
  }
  if (index < healEffect_->getAnimation()->getMovementCount())
    healEffect_->getAnimation()->playWithIndex(index);
}

void UserRole::changeHp(int change) {
  // The health never goes below 0: the first tutorial's heal to full starts from nothing.
  const int64_t hp = std::min<int64_t>(static_cast<int64_t>(getHp()) + change, getMaxHp());
  setHp(static_cast<int>(std::max<int64_t>(hp, 0)));
  if (getHp() < 1 && !getDeadth()) {
    if (inFirstTutorial())
      addHp(getMaxHp(), false);
    else
      onDead();
  }
  GameService::getInstance()->updateHp(getHp(), false);
}

void UserRole::useBlood() {
  const int armourBuff = buffValue(kBloodPackArmourBuff);
  if (armourBuff > 0) {
    armor_ = std::min(maxArmor(), armor_ + static_cast<int>(armourBuff / 100.0 * maxArmor()));
    GameService::getInstance()->updateHp(getHp(), true);
  }
  addHp(static_cast<int>(getMaxHp() * kBloodPackShare), false);
}

void UserRole::onDead() {
  if (GameService::getInstance()->getIswin())
    return;
  RoleBaseSprite::onDead();
}

void UserRole::relive() {
  GameService* battle = GameService::getInstance();
  if (getDeadth()) {
    battle->runHitAction(kHideHitOverlay);
    setHp(getMaxHp());
    changeHp(0);
  }
  if (onDropEnd_)
    (void)onDropEnd_();  // the floating wingman's hook; a revival goes on whatever it answers
  SoundService* sound = SoundService::getInstance();
  sound->stopEffect(soundId_);
  soundId_ = kRevivedSound;
  sound->playEffect(kReviveSound, false);
  if (getY() < kFallenOutBelow)
    placeAfterFall();
  actionLock_ = true;
  xuliEnd();
  setCollidingTypeY(TerrainContact::kStanding);
  battle->setPause(false, true);
  setDeadth(false);
  setJumping(false);
  setSkilling(false);
  setAtting(false);
  setScaleX(1.0f);
  armAngle_ = 0.0f;
  RoleBaseSprite::setState(kStanding);
  playRevivalPose();
}

void UserRole::placeAfterFall() {
  const engine::Vec2 point = revivalPoint();
  setX(point.x);
  setY(point.y);
  setAy(0.0f);
  setRepulse(0.0f);
  fallStartY_ = 0.0f;
  setPosition(point);
}

void UserRole::playRevivalPose() {
  mainIndex_ = -1;
  jumpCount_ = 0;
  engine::Armature* armature = getArmature();
  if (!armature || armature->getArmatureData().findMovement(kRevivalMovement) < 0) {
    // Without the pose nothing would ever end the lock: the character would stand frozen and
    // unhurt for the rest of the battle.
    LOG_WARNING("the character's armature has no revival pose \"%s\"; it is unlocked at once",
                kRevivalMovement);
    endRevivalPose();
    return;
  }
  armature->getAnimation()->play(kRevivalMovement);
  setSkilling(true);
}

void UserRole::reSetDate() {
  setSkilling(false);
  setAtting(false);
  setDeadth(false);
  playMainByIndex(kIdleMovement);
  setVisible(true);
}
