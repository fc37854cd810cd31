/*
 * Runs a suicide charge in three movements, each started by the one before. The start fixes the
 * aim point and angle once, and the completed wind-up starts the charge. During the charge the
 * per-frame move pushes the owner along that angle until it is near the point and the blast takes
 * over. The end of the blast ends the behaviour and kills the owner.
 */
#include "GameUI/Sprite/Enemy/Boss/EnemyAction100.h"

#include <algorithm>
#include <cmath>

#include "GameUI/Sprite/Enemy/Boss/BossActionSteps.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "Service/Game/GameService.h"
#include "engine/armature/ArmatureAnimation.h"

IMPLEMENT_CLASS(EnemyAction100)

namespace {

constexpr int kStartValue = 10;
constexpr float kFramesPerSecond = 60.0f;
constexpr float kDegreesPerRadian = 57.29577951308232f;

}  // namespace

bool EnemyAction100::init(int /*actionId*/) {
  setActionValue(kStartValue);
  return true;
}

// Overwrites the value each frame from distance alone, so the starting value lasts only until the
// first call with an owner.
void EnemyAction100::AI(float dt) {
  EnemyAction::AI(dt);
  if (const Enemy* owner = getOwner())
    setActionValue(std::fabs(owner->getUserDist().x) < kReach ? kWanted
                                                              : boss_action_steps::kNotNow);
}

// Without a player the aim point is the owner's own place: the angle is 0, the owner faces right,
// and the charge counts as arrived at once unless the owner has moved meanwhile.
void EnemyAction100::takeAim(Enemy& owner) {
  const auto* player =
      dynamic_cast<const SpriteBase*>(GameService::getInstance()->getUserRoleNode());
  if (player) {
    const engine::Size& size = player->getContentSize();
    aimPoint_ =
        engine::Vec2(player->getX() + size.width / 2.0f, player->getY() + size.height / 2.0f);
  } else {
    aimPoint_ = engine::Vec2(owner.getX(), owner.getY());
  }
  aimAngle_ =
      std::atan2(aimPoint_.y - owner.getY(), aimPoint_.x - owner.getX()) * kDegreesPerRadian;
  // Example: a point up and to the right at 45 degrees gives rotation 315, a point up and to the
  // left at 135 degrees gives a mirrored body at rotation 45. Straight left gives 180 - 180 = 0,
  // so the mirrored body stays level.
  const bool facingLeft = owner.getX() > aimPoint_.x;
  owner.setScaleX(facingLeft ? -1.0f : 1.0f);
  // Node rotations turn clockwise; a mirrored body turns from the other side.
  owner.setRotation(facingLeft ? 180.0f - aimAngle_ : 360.0f - aimAngle_);
}

bool EnemyAction100::actionStart() {
  return boss_action_steps::standAndStart(*this, kWindUp, [this](Enemy& owner) {
    takeAim(owner);
    extraSpeed_ = 0.0f;
  });
}

// Tests a square, not a circle: 20 off in both x and y still counts as arrived.
bool EnemyAction100::isAtAimPoint(const Enemy& owner) const {
  return std::fabs(owner.getX() - aimPoint_.x) <= kBlastDistance &&
         std::fabs(owner.getY() - aimPoint_.y) <= kBlastDistance;
}

void EnemyAction100::move(float dt) {
  Enemy* owner = getOwner();
  engine::Armature* main = owner ? owner->getMain() : nullptr;
  if (!main || main->getAnimation()->getCurrentMovementID() != kCharge)
    return;
  // Measured before this frame's step, so the owner still takes one more step in the frame that
  // starts the blast.
  const bool arrived = isAtAimPoint(*owner);
  const float frames = dt * kFramesPerSecond;
  const float speed = 2.0f * owner->getMoveSpeed();
  // At 60 frames a second the extra speed gains 0.5 a frame and reaches its limit of 15 after 30
  // frames, half a second.
  extraSpeed_ = std::clamp(extraSpeed_ + kAcceleration * frames, -kMostExtraSpeed, kMostExtraSpeed);
  const float radians = aimAngle_ / kDegreesPerRadian;
  const float step = (speed + extraSpeed_) * frames;
  owner->setX(owner->getX() + std::cos(radians) * step);
  owner->setY(owner->getY() + std::sin(radians) * step);
  if (!arrived)
    return;
  // Refused only while something of a higher level plays; the charge then goes on.
  (void)owner->playAnimation(kBlast, kActionPriority, kSegmentLevel);
  extraSpeed_ = 0.0f;
}

void EnemyAction100::onFrameEvent(engine::Bone* bone, const std::string& event, int /*originFrame*/,
                                  int /*currentFrame*/) {
  if (event.find(kContactEvent) != std::string::npos)
    contactHitPlayer(bone);
}

void EnemyAction100::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type,
                                    const std::string& movementId) {
  Enemy* owner = getOwner();
  // A movement's start also arrives here; without this test the wind-up would give way to the
  // charge as soon as it began.
  if (!owner || type == engine::MovementEventType::START)
    return;
  if (movementId == kWindUp) {
    (void)owner->playAnimation(kCharge, kActionPriority, kSegmentLevel);  // as the blast above
  } else if (movementId == kBlast) {
    onActionEnd();
    owner->setVisible(false);
    owner->onDead();
  }
}
