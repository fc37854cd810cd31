// The player's character's knife: the three strikes of the combo and the blows their frame
// events deal.
//
// A strike (`melee`) plays the combo's next movement "jinzhan_ID", "jinzhan_ID_2" or
// "jinzhan_ID_3" (ID the knife's weapon id) with a push of the x scale times kStrikePush of its
// step; the third strike of a knife whose hero action is above 1 shakes the view. A press
// during a strike queues one more, which the movement step starts once the strike's frame event
// "attComplete" ends it (`endStrike`). The strike and the knife effect run at 1 + the knife's
// and the character's buff 11 in per cent. No strike while a grenade is held, while a skill
// other than a strike runs, while charging, after the win or under the action lock; none
// without a knife.
//
// A blow (`knifeBlow`, the frame events holding "onCollision") deals D = knifeAtt x (1 + buffs 2
// and 1 in per cent): "onCollision_1" and "onCollision_2" D x 0.25 with a push of 0.7 and 0.8
// of the knife's fight-off, any other D x 0.5 with 1.2 of it, to every enemy its bone's
// colliders meet; obstacles met take D. The knife's nature (1 ice, 2 fire, 4 a killing blow, 8
// a killing blow that steals life) goes with the hit, and the knives 210 to 250 cut across
// except on the two light blows. A blow that hit mends armour by buff 200.
#include <algorithm>
#include <cstdio>

#include "GameUI/Sprite/Knife/BaseKnifeSprite.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Data/AttackNature.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UserSkinService.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"

namespace {

constexpr int kStrikes = 3;
constexpr float kStrikePush[kStrikes] = {5.0f, 5.5f, 7.0f};
constexpr const char* kStrikeSuffix[kStrikes] = {"", "_2", "_3"};
// The third strike shakes the view for knives of a hero action above this.
constexpr int kPlainHeroAction = 1;
constexpr int kShakeLevel = 0;
constexpr int kBlowRateBuff = BaseKnifeSprite::kBlowRateBuff;
constexpr int kBlowArmourBuff = 200;
constexpr int kAxe = 252;
constexpr int kDragon = 251;
constexpr const char* kAxeSound = "jz_252";
// Knives that cut across, but for the light blows.
constexpr int kFirstCuttingKnife = 210;
constexpr int kLastCuttingKnife = 250;
constexpr const char* kLightBlow = "onCollision_1";
constexpr const char* kSecondLightBlow = "onCollision_2";
// The knife's natures.
constexpr int kIceNature = 1;
constexpr int kFireNature = 2;
constexpr int kKillNature = 4;
constexpr int kStealNature = 8;
// Skins whose blows sound of their own kind.
constexpr int kFirstQuietSkin = 1110;
constexpr int kLastQuietSkin = 1119;
constexpr int kAirSkins[] = {1120, 1121};
constexpr int kSwordSkin = 1125;
constexpr const char* kAirSound = "jz_air";
constexpr const char* kSwordSound = "js_3010_gj3_2";
constexpr const char* kEnemyHitSound = "jz_moster";
constexpr const char* kObstacleHitSound = "jz_box";
constexpr const char* kDragonMissSound = "jz_251";

struct Blow {
  double push;
  double damage;
  bool light;
};

Blow blowOf(const std::string& event) {
  if (event.find(kLightBlow) != std::string::npos)
    return {0.7, 0.25, true};
  if (event.find(kSecondLightBlow) != std::string::npos)
    return {0.8, 0.25, true};
  return {1.2, 0.5, false};
}

// Sets the hit of a blow of that knife's nature (its weapon type is set once, at the start).
void describeBlow(AttackNature& hit, int knifeId, int nature, bool light) {
  hit.setNatureType(nature == kIceNature     ? AttackNature::NATURE_ICE
                    : nature == kFireNature  ? AttackNature::NATURE_FIRE
                    : nature == kStealNature ? AttackNature::NATURE_LIFE_STEAL
                                             : AttackNature::NATURE_NONE);
  hit.setIsHitKill(nature == kKillNature || nature == kStealNature);
  hit.setIsAcrossCutting(knifeId >= kFirstCuttingKnife && knifeId <= kLastCuttingKnife && !light);
}

void playSound(const std::string& name) {
  if (!name.empty())
    SoundService::getInstance()->playEffect(name, false);
}

}  // namespace

void UserRole::melee() {
  BaseKnifeSprite* knife = knife_.get();
  if (!knife || !knife->getWeaponInfo() || grenadeStartTime_ != 0 ||
      (getSkilling() && !getAtting()) || xuliing_ || getActionLock() ||
      GameService::getInstance()->getIswin())
    return;
  if (comboActive_) {
    comboQueued_ = true;
    return;
  }
  comboQueued_ = false;
  strikeNext(*knife);
  const float speed = static_cast<float>(knifeSpeed(*knife));
  if (engine::Armature* armature = getArmature())
    armature->getAnimation()->setSpeedScale(speed);
  if (jinzhanGx_)
    jinzhanGx_->getAnimation()->setSpeedScale(speed);
  mainIndex_ = -1;
  setAtting(true);
  setSkilling(true);
  const UserSkinImageInfo* image = UserSkinService::getInstance()->getUsingSkinImageInfo();
  if (image && knife->getWeaponInfo()->getId() != kDragon)
    playSound(image->getKnifeAttackEffect());
}

void UserRole::strikeNext(BaseKnifeSprite& knife) {
  const WeaponInfo& info = *knife.getWeaponInfo();
  if (comboStep_ < 0 || comboStep_ >= kStrikes)
    return;
  const int step = comboStep_;
  char movement[64];
  std::snprintf(movement, sizeof movement, "%s%d%s", kStrikeMovement, info.getId(),
                kStrikeSuffix[step]);
  if (engine::Armature* armature = getArmature())
    armature->getAnimation()->play(movement);
  comboStep_ = step + 1;
  setRepulse(getScaleX() * kStrikePush[step]);
  if (step == kStrikes - 1 && info.getHeroAction() > kPlainHeroAction)
    GameService::getInstance()->runShakeAction(kShakeLevel);
  if (info.getId() == kAxe)
    playSound(kAxeSound);
  comboActive_ = true;
}

double UserRole::knifeSpeed(const BaseKnifeSprite& knife) const {
  const BuffHelper* knifeBuffs = knife.getBuffHelper();
  const int knifeRate = knifeBuffs ? knifeBuffs->getBuffValue(kBlowRateBuff) : 0;
  return 1.0 + knifeRate / 100.0 + buffValue(kBlowRateBuff) / 100.0;
}

AttackNature UserRole::knifeHit() {
  AttackNature hit;
  hit.setWeaponType(AttackNature::WEAPON_KNIFE);
  return hit;
}

void UserRole::resetCombo() {
  comboStep_ = 0;
  comboActive_ = false;
  comboQueued_ = false;
}

void UserRole::startQueuedStrike() {
  if (comboQueued_ && !comboActive_)
    melee();
}

void UserRole::knifeBlow(engine::Bone* bone, const std::string& event) {
  const BaseKnifeSprite* knife = knife_.get();
  if (!knife || !knife->getWeaponInfo())
    return;
  const WeaponInfo& info = *knife->getWeaponInfo();
  const int damage = static_cast<int>(
      knifeAtt_ * (1.0 + buffValue(kKnifeBuff) / 100.0 + buffValue(kAttackBuff) / 100.0));
  const Blow blow = blowOf(event);
  describeBlow(blowHit_, info.getId(), info.getNature(), blow.light);
  GameService* battle = GameService::getInstance();
  for (engine::Node* node : battle->getEnemys()) {
    auto* enemy = dynamic_cast<RoleBaseSprite*>(node);
    if (!enemy || !collisionCheckWithBoneAndRole(bone, enemy))
      continue;
    ++hitEnemyCount_;
    // The enemy's own rule decides whether the push is taken; the blow lands either way.
    static_cast<void>(
        enemy->repulsed(static_cast<float>(blow.push * info.getFightoff() * getScaleX()),
                        static_cast<float>(info.getRigidity())));
    enemy->underAttack(static_cast<int>(damage * blow.damage), this, blowHit_, 0, 0,
                       getScaleX() == 1.0f ? 0.0f : 180.0f);
  }
  for (engine::Node* node : battle->getObstacles()) {
    auto* obstacle = dynamic_cast<ObstaclesBase*>(node);
    if (!obstacle || !collisionCheckWithBoneAndObstacles(bone, obstacle))
      continue;
    ++hitObstacleCount_;
    obstacle->underAttack(damage, this, obstacleHit_, 0, 0, 0.0f);
  }
  playBlowSound(info.getId(), hitEnemyCount_, hitObstacleCount_);
  if ((hitEnemyCount_ > 0 || hitObstacleCount_ > 0) && buffValue(kBlowArmourBuff) > 0)
    mendArmourBy(kBlowArmourBuff);
  hitEnemyCount_ = 0;
  hitObstacleCount_ = 0;
}

void UserRole::playBlowSound(int knifeId, int enemiesHit, int obstaclesHit) const {
  const int skinId = UserSkinService::getInstance()->getUsingSkinId();
  if (knifeId != kDragon && (skinId < kFirstQuietSkin || skinId > kLastQuietSkin)) {
    if (std::find(std::begin(kAirSkins), std::end(kAirSkins), skinId) != std::end(kAirSkins))
      playSound(kAirSound);
    else if (skinId == kSwordSkin)
      playSound(kSwordSound);
    else if (const UserSkinImageInfo* image =
                 UserSkinService::getInstance()->getUsingSkinImageInfo())
      playSound(image->getKnifeEffect());
    return;
  }
  if (enemiesHit > 0)
    playSound(kEnemyHitSound);
  else if (obstaclesHit > 0)
    playSound(kObstacleHitSound);
  else if (knifeId == kDragon)
    playSound(kDragonMissSound);
  else if (knifeId != kAxe)
    playSound(kAirSound);
}

void UserRole::mendArmourBy(int buffId) {
  const int most = maxArmor();
  armor_ = static_cast<int>(std::min<double>(armor_ + buffValue(buffId) / 100.0 * most, most));
  GameService::getInstance()->updateHp(getHp(), true);
}
