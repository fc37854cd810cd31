// An enemy's status effects and the debris and sparks it shows: burning (buff 112, the burning
// particle), freezing (buff 110: its armature stops, tinted blue), slowing (buff 111), healing
// and harm without a hit, blood and splinters, the body parts of a kill and the hit spark.
// The end of each status buff undoes its look (`reset`, through the buff table's end hook).
#include <algorithm>
#include <cstdint>

#include "GameUI/Sprite/Element/DebrisBurst.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GameService.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/ParticleSystemQuad.h"

namespace {

constexpr int kNoHealingBuff = 113;
// The player's buff 26 lengthens freezing in percent; a boss freezes a fifth as long.
constexpr int kFreezeLengthBuff = 26;
constexpr float kBossFreezeShare = 0.2f;
// Enemies of this type do not freeze.
constexpr int kUnfreezableType = 3;
constexpr const char* kBurningParticle = "armature/lighteffects/huo_texture.plist";
constexpr const char* kHealArmature = "FKbuff";
constexpr int kHealMovement = 5;
constexpr float kHealSpeedScale = 0.5f;
constexpr int kEffectZOrder = 100;
const engine::Color3B kFrozenTint(0, 126, 255);
const engine::Color3B kSlowTint(0, 163, 255);

[[nodiscard]] bool alternateContent() {
  return PropertiesService::getInstance()->getIntDataForKey(Enemy::kAlternateContentKey) == 1;
}

}  // namespace

void Enemy::fire(float seconds) {
  if (enemyInfo_->getEnemyType() != 0 || !getBuffHelper())
    return;
  getBuffHelper()->addShortBuff(kBurningBuff, 1, seconds);
  if (!fireParticle_) {
    fireParticle_ = engine::ParticleSystemQuad::create(kBurningParticle);
    fireParticle_->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(fireParticle_.get(), kEffectZOrder);
  }
  fireParticle_->setVisible(true);
}

void Enemy::ice(float seconds) {
  if (enemyInfo_->getEnemyType() == kUnfreezableType || dead_ || !getBuffHelper())
    return;
  const UserRole* player = UserRole::inBattle();
  const BuffHelper* playerBuffs = player ? player->getBuffHelper() : nullptr;
  const int longer = playerBuffs ? playerBuffs->getBuffValue(kFreezeLengthBuff) : 0;
  float length = seconds * (1.0f + static_cast<float>(longer) / 100.0f);
  if (isBoss())
    length *= kBossFreezeShare;
  getBuffHelper()->addShortBuff(kFrozenBuff, 1, length);
  if (engine::Armature* main = getArmature()) {
    main->getAnimation()->setSpeedScale(0.0f);
    main->stopAllActions();
    main->setColor(kFrozenTint);
  }
}

void Enemy::deceleration(float seconds, float animationSpeed) {
  if (buffValue(kFrozenBuff) != 0 || enemyInfo_->getEnemyType() != 0 || !getBuffHelper())
    return;
  getBuffHelper()->addShortBuff(kSlowedBuff, 1, seconds);
  if (engine::Armature* main = getArmature()) {
    main->setColor(kSlowTint);
    main->getAnimation()->setSpeedScale(animationSpeed);
  }
}

void Enemy::addHP(int change) {
  if (change == 0 || (change > 0 && buffValue(kNoHealingBuff) != 0))
    return;
  const int64_t health = static_cast<int64_t>(getHp()) + change;
  setHp(static_cast<int>(std::clamp<int64_t>(health, 0, getMaxHp())));
  if (isBoss())
    GameService::getInstance()->setBossBloodVlaue(
        static_cast<float>(getMaxHp()), static_cast<float>(getHp()), static_cast<float>(change));
  else
    showHpBg();
  if (change <= 0)
    return;
  showHealEffect();
  GameService::getInstance()->runHitAction(-1);
}

void Enemy::showHealEffect() {
  if (!healEffect_) {
    if (!engine::ArmatureDataManager::getInstance()->hasArmatureData(kHealArmature))
      return;  // a package without the effect heals without it
    healEffect_ = engine::Armature::create(kHealArmature);
    healEffect_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    healEffect_->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    healEffect_->getAnimation()->setSpeedScale(kHealSpeedScale);
    addChild(healEffect_.get(), kEffectZOrder);
  }
  healEffect_->getAnimation()->playWithIndex(kHealMovement);
}

void Enemy::showBloodCell(int count, const engine::Vec2& point) {
  DebrisBurst::showBloodCell(enemyInfo_->getBodyType(), count, point, getBoundingBox(),
                             deathLevel_);
}

void Enemy::showElementMove() {
  if (!isVisible() || alternateContent())
    return;
  const engine::Rect box = getBoundingBox();
  DebrisBurst::showElementMove(box, getShapeBoundingBox(), enemyId_, enemyInfo_->getBodyCount(),
                               deathLevel_, flyBodyLevel_, flyBodyAngle_);
}

void Enemy::showSpark(const engine::Vec2& point, float angle) {
  if (enemyInfo_->getBodyType() != DebrisBurst::FLESH || alternateContent())
    return;
  RoleBaseSprite::showSpark(point, angle);
}
