// The player's character's grenades: the hold while the button is down, the throw of the hold's
// length and the grenade's release as a bullet.
//
// Held (`throwGrenade`, while the battle runs and the character is alive, uses no skill and
// does not charge): the arm straightens, the hold sound plays, the hold pose (main movement
// kGrenadeHoldRequest) starts and the hold's start time is kept; it counts towards the grenade
// achievement outside the first tutorial (whose step 24 throws at once) and mends armour by
// buff 201. Thrown (`throwGrenadeOut`): "throwGrenade1", "throwGrenade2" past kMiddleHold or
// "throwGrenade3" past kLongHold; the battle screen counts the grenade. Released (the frame
// event "attBullet", `releaseGrenade`): a bullet of the skin's id flies at the skin's grenade
// angle (mirrored facing left) at the skin's speed plus its air-drop speed per second held, at
// most kMostGrenadeSpeed, over kGrenadeRange (speed x 25 - 80 for the skin 1160).
#include <algorithm>

#include "Dao/PlayerAchievementDao.h"
#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/TimeUtil.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"
#include "engine/armature/ColliderDetector.h"

namespace {

constexpr const char* kHoldSound = "slstorage";
constexpr int64_t kMiddleHold = 200;
constexpr int64_t kLongHold = 500;
constexpr double kMostGrenadeSpeed = 20.0;
constexpr float kGrenadeRange = 1200.0f;
constexpr int kFarThrowSkin = 1160;
constexpr double kFarThrowRangePerSpeed = 25.0;
constexpr double kFarThrowRangeLess = 80.0;
constexpr float kHandReach = 20.0f;
constexpr float kReleaseDrop = 30.0f;
constexpr int kGrenadeBodyLevel = 4;
constexpr int kGrenadeAchievement = 9;
constexpr int kFirstGuide = 1;
constexpr int kThrowAtOnceStep = 24;
constexpr int kGrenadeCounter = 3;
constexpr int kArmourBuff = 201;

}  // namespace

const char* UserRole::grenadeThrowMovement(int64_t heldMillis) {
  if (heldMillis > kLongHold)
    return "throwGrenade3";
  if (heldMillis > kMiddleHold)
    return "throwGrenade2";
  return "throwGrenade1";
}

bool UserRole::throwGrenade() {
  GameService* battle = GameService::getInstance();
  if (!battle->getGameing() || battle->getPause() || getSkilling() || getDeadth() || xuliing_)
    return false;
  setArmRotation(0.0f);
  grenadeSoundId_ = SoundService::getInstance()->playEffect(kHoldSound, false);
  playMainByIndex(kGrenadeHoldRequest);
  setSkilling(true);
  grenadeStartTime_ = TimeUtil::currentTimeMillis();
  GuideService* guide = GuideService::getInstance();
  if (!guide->isGuiding(kFirstGuide, -1))
    PlayerAchievementDao::getInstance()->checkAchievement(kGrenadeAchievement, false);
  else if (guide->isGuiding(kFirstGuide, kThrowAtOnceStep))
    throwGrenadeOut();
  if (buffValue(kArmourBuff) > 0)
    mendArmourBy(kArmourBuff);
  return true;
}

void UserRole::throwGrenadeOut() {
  if (grenadeStartTime_ == 0) {
    grenadeXuliTime_ = 0;
    return;
  }
  SoundService::getInstance()->stopEffect(grenadeSoundId_);
  const int64_t held = TimeUtil::currentTimeMillis() - grenadeStartTime_;
  grenadeXuliTime_ = held;
  grenadeStartTime_ = 0;
  setSkilling(true);
  if (BattleScreen* screen = GameService::getInstance()->getBattleScreen()) {
    screen->useGrenadeSuccess();
    screen->changeCount(kGrenadeCounter);
  }
  if (engine::Armature* armature = getArmature())
    armature->getAnimation()->play(grenadeThrowMovement(held));
}

double UserRole::grenadeSpeed(int64_t heldMillis) const {
  const UserSkinImageInfo* image = UserSkinService::getInstance()->getUsingSkinImageInfo();
  if (!image)
    return 0.0;
  const double speed = image->getGrenadeSpeed() +
                       static_cast<double>(heldMillis) / 1000.0 * image->getGrenadeAirdropSpeed();
  return std::min(speed, kMostGrenadeSpeed);
}

float UserRole::grenadeRange(int skinId, float speed) {
  if (skinId != kFarThrowSkin)
    return kGrenadeRange;
  return static_cast<float>(speed * kFarThrowRangePerSpeed - kFarThrowRangeLess);
}

engine::RefPtr<BulletVO> UserRole::grenadeShot() {
  const UserSkinImageInfo* image = UserSkinService::getInstance()->getUsingSkinImageInfo();
  if (!image)
    return nullptr;
  const auto speed = static_cast<float>(grenadeSpeed(grenadeXuliTime_));
  const engine::Vec2 start = getGrenadePos();
  float angle = static_cast<float>(image->getGrenadeAngle());
  if (getScaleX() < 0.0f)
    angle = 180.0f - angle;
  const float sign = start.x + getScaleX() * kHandReach < 0.0f ? -1.0f : 1.0f;
  const int skinId = UserSkinService::getInstance()->getUsingSkinId();
  const float range = grenadeRange(skinId, speed);
  return BulletVO::create(this, angle, speed, sign, start.y - kReleaseDrop, skinId,
                          kGrenadeBodyLevel, kGrenadeBodyLevel, range, 1.0f);
}

void UserRole::releaseGrenade() {
  if (engine::RefPtr<BulletVO> grenade = grenadeShot())
    BulletBaseSprite::att(*grenade);
}

engine::Vec2 UserRole::getGrenadePos() const {
  const engine::Bone* hand = getMainBone(kGrenadeHandBone);
  const engine::ColliderDetector* colliders = hand ? hand->getColliderDetector() : nullptr;
  if (!colliders || colliders->getColliderBodyList().empty() ||
      colliders->getColliderBodyList().front().getCalculatedVertexList().empty())
    return engine::Vec2();
  const engine::Rect body = colliders->getColliderBodyList().front().getBoundingBox();
  const engine::Size& size = getContentSize();
  return engine::Vec2(body.getMidX() - size.width / 2, body.getMidY() - size.height / 2);
}
