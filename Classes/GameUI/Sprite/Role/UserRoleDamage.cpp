// The player's character taking hits: the protection window, the reduction, the blood, the
// armour that takes the damage first, the buffs that strike back and the last stand, the skill
// points a hit earns, the red flash and the low-health feedback.
#include <algorithm>
#include <cstdint>

#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/TimeUtil.h"
#include "Util/UtilMath.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"

namespace {

// A hit ends an idle variation: the current movement is taken for the variation so that the
// idle is played anew.
constexpr const char* kIdleVariationWord = "wait";
constexpr int kIdleVariationIndex = 7;
// The blood effects: their animation speed, their z order on the map and the flash's lift.
constexpr float kBloodSpeedScale = 0.2f;
constexpr int kBloodZOrder = 1000;
constexpr float kFlashAbove = 20.0f;
constexpr int kSplashMovements = 4;
// Skill points of a hit: the armour taken earns up to kArmourPoints, the health taken up to
// kHealthPoints, each over its maximum.
constexpr int kArmourPoints = 200;
constexpr int kHealthPoints = 500;
// Buff 203 sends back this many times the damage; the last stand removes it by this much.
constexpr int kStrikeBackFactor = 10;
constexpr int kLastStandRemoval = -1000000;
// The red flash of a hit, each way.
constexpr float kFlashSeconds = 0.2f;
const engine::Color3B kHurtTint(247, 15, 45);
constexpr int kShakeLevel = 0;
constexpr int kHitLevel = 0;
constexpr int kLowHealthLevel = 1;
constexpr const char* kHurtSound = "zj_hurt";
constexpr const char* kDeadSound = "zj_dead";
constexpr const char* kLowHealthSound = "zj_blood";

}  // namespace

void UserRole::underAttack(int damage, OwnerSpriteBase* attacker, const AttackNature& nature,
                           int /*bombBodyLevel*/, int /*flyBodyLevel*/, float /*angle*/) {
  GameService* battle = GameService::getInstance();
  if (shielding_ || battle->getNeedShowWin())
    return;
  const int64_t now = TimeUtil::currentTimeMillis();
  const int64_t window = onPvpStage() ? 0 : kProtectionMillis;
  if (now - lastHurtTime_ < window && nature.getIsProtectable())
    return;
  if (actionLock_)
    return;
  const engine::Rect box = getBoundingBox();
  leaveIdleVariation();
  int d = std::max(0, static_cast<int>(static_cast<float>(damage) -
                                       static_cast<float>(damage) * damageReduction_));
  const int kept = buffValue(kDamageKeptBuff);
  if (kept > 0)
    d = static_cast<int>(static_cast<float>(d) * static_cast<float>(kept) / 100.0f);
  if (getHp() <= 0)
    return;
  lastHurtTime_ = now;
  if (PropertiesService::getInstance()->getIntDataForKey("banhao") == 0)
    showBlood(box);
  const int h = takeOnArmour(d);
  if (armor_ > 0 && attacker)
    strikeBack(attacker, d);
  if (getHp() < getMaxHp() * kLastStandShare && lastStandOn())
    makeLastStand();
  if (getMaxHp() > 0)
    changeSp(static_cast<float>(static_cast<int64_t>(kHealthPoints) * h / getMaxHp()));
  RoleBaseSprite::underAttack(h, nullptr, AttackNature(), 0, 0, 0.0f);
  engine::Armature* armature = getArmature();
  if (armature && armature->getNumberOfRunningActions() == 0) {
    battle->runShakeAction(kShakeLevel);
    flashRed();
  }
  if (!getDeadth()) {
    battle->runHitAction(kHitLevel);
    SoundService::getInstance()->playEffect(kHurtSound, false);
  } else {
    SoundService::getInstance()->playEffect(kDeadSound, false);
    setHp(0);
  }
  playHitAction();
}

void UserRole::leaveIdleVariation() {
  idleTime_ = 0.0f;
  const engine::Armature* armature = getArmature();
  if (!armature || armature->getAnimation()->getCurrentMovementID().find(kIdleVariationWord) ==
                       std::string::npos)
    return;
  mainIndex_ = kIdleVariationIndex;
  playMainByIndex(kIdleMovement, true);
}

int UserRole::takeOnArmour(int damage) {
  const int most = maxArmor();
  const int rest = static_cast<int>(static_cast<float>(armor_) - static_cast<float>(damage));
  if (rest < 0) {
    // A skin without armour has none to take: no points from it.
    if (most > 0)
      changeSp(static_cast<float>(static_cast<int64_t>(armor_) * kArmourPoints / most));
    armor_ = 0;
    return -rest;
  }
  if (most > 0)
    changeSp(static_cast<float>(static_cast<int64_t>(kArmourPoints) * damage / most));
  armor_ = rest;
  return 0;
}

void UserRole::strikeBack(OwnerSpriteBase* attacker, int damage) {
  if (buffValue(kFreezeBackBuff) > 0) {
    AttackNature freeze;
    freeze.setWeaponType(AttackNature::WEAPON_KNIFE);
    freeze.setNatureType(AttackNature::NATURE_ICE);
    attacker->underAttack(0, this, freeze, 0, 0, 0.0f);
  }
  // Removed by the last stand, the buff counts as off although its sum stays below 0.
  if (lastStandOn()) {
    AttackNature back;
    back.setWeaponType(AttackNature::WEAPON_KNIFE);
    attacker->underAttack(kStrikeBackFactor * damage, this, back, 0, 0, 0.0f);
  }
}

void UserRole::makeLastStand() {
  getBuffHelper()->addBuff(kLastStandBuff, kLastStandRemoval);
  armor_ = maxArmor();
  GameService::getInstance()->updateHp(getHp(), true);
}

void UserRole::showBlood(const engine::Rect& box) {
  for (int slot = 0; slot < kBloodSplashes; ++slot) {
    engine::Armature* splash = bloodEffect(slot);
    if (!splash)
      continue;
    splash->setRotation(static_cast<float>(UtilMath::getRandNumber(360, 0)));
    const int width = static_cast<int>(box.size.width);
    const int height = static_cast<int>(box.size.height);
    const float dx = static_cast<float>(UtilMath::getRandNumber(std::max(1, 2 * width), 0));
    const float dy = static_cast<float>(UtilMath::getRandNumber(std::max(1, 2 * height), 0));
    splash->setPosition(box.getMinX() + dx - box.size.width * 0.5f, box.getMinY() + dy);
    const int plays = std::min(kSplashMovements, splash->getAnimation()->getMovementCount());
    if (plays > 0)
      splash->getAnimation()->playWithIndex(UtilMath::getRandNumber(plays, 0));
  }
  if (engine::Armature* flash = bloodEffect(kBloodSplashes)) {
    flash->setPosition(box.getMinX() + box.size.width * 0.5f,
                       box.getMinY() + box.size.height + kFlashAbove);
    if (flash->getAnimation()->getMovementCount() > 0)
      flash->getAnimation()->playWithIndex(0);
  }
}

engine::Armature* UserRole::bloodEffect(int slot) {
  engine::RefPtr<engine::Armature>& effect = bloodEffects_[slot];
  if (effect)
    return effect.get();
  const char* name = slot < kBloodSplashes ? kBloodSplashArmature : kHurtFlashArmature;
  // A package without the effect shows no blood; the hit is the same.
  if (!engine::ArmatureDataManager::getInstance()->hasArmatureData(name))
    return nullptr;
  effect = engine::Armature::create(name);
  effect->getAnimation()->setSpeedScale(kBloodSpeedScale);
  effect->setLocalZOrder(kBloodZOrder);
  GameService::getInstance()->addChildTobg(effect.get());
  return effect.get();
}

engine::Armature* UserRole::getBloodEffect(int slot) const {
  return slot >= 0 && slot <= kBloodSplashes ? bloodEffects_[slot].get() : nullptr;
}

void UserRole::flashRed() {
  getArmature()->runAction(engine::Sequence::create(
      engine::TintTo::create(kFlashSeconds, kHurtTint.r, kHurtTint.g, kHurtTint.b),
      engine::TintTo::create(kFlashSeconds, 255, 255, 255)));
}

void UserRole::playHitAction() {
  if (getMaxHp() <= 0 ||
      static_cast<double>(getHp()) / static_cast<double>(getMaxHp()) > kLowHealthShare)
    return;
  GameService::getInstance()->runHitAction(kLowHealthLevel);
  if (soundId_ == 0)
    soundId_ = SoundService::getInstance()->playEffect(kLowHealthSound, true);
}

void UserRole::poisonAttack(int damage) {
  takeHookedHit(damage, onPoisoning_);
}

void UserRole::dropAttack(int damage) {
  takeHookedHit(damage, onDropEnd_);
}

void UserRole::takeHookedHit(int damage, const Hook& hook) {
  if (hook && hook())
    return;
  underAttack(damage, nullptr, AttackNature(), 0, 0, 0.0f);
}

int UserRole::maxArmor() const {
  return UserSkinService::getInstance()->getMaxArmor();
}
