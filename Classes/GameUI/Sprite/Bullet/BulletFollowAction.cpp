/*
 * Steers a homing shot by changing its angle, not its position. Each step, move asks chooseTarget
 * whom to follow, takes the bearing between the two box centres and lets turned work out the next
 * angle. For player shots, chooseTarget tries the kept handle first and searches the enemy list
 * only when that handle no longer gives a valid target.
 */
#include "GameUI/Sprite/Bullet/BulletFollowAction.h"

#include <cmath>
#include <cstddef>

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Service/Game/ActorHandles.h"
#include "Service/Game/GameService.h"

IMPLEMENT_CLASS(BulletFollowAction)

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

engine::Vec2 centreOf(const engine::Node& node) {
  const engine::Rect box = node.getBoundingBox();
  return engine::Vec2(box.getMidX(), box.getMidY());
}

}  // namespace

void BulletFollowAction::move(float /*dt*/) {
  BulletBaseSprite* bullet = getOwner();
  if (!bullet || !homing_)
    return;
  const RoleBaseSprite* target = chooseTarget();
  if (!target)
    return;
  const engine::Vec2 from = centreOf(*bullet);
  const engine::Vec2 to = centreOf(*target);
  const float a = static_cast<float>(std::atan2(to.y - from.y, to.x - from.x) * kDegrees);
  bullet->setR(turned(bullet->getR(), a));
}

// Brings the bearing into the range of r, keeping its fraction: -90.5 becomes 270 - 0.5 = 269.5.
// With r 350 and a bearing of 10 the gap is 340, over 180, so r goes up to 358 and then 366,
// wrapped to 6. A gap of exactly 180 turns down, and an equal angle still steps up.
float BulletFollowAction::turned(float r, float towards) {
  const float whole = std::trunc(towards);
  const float t = static_cast<float>(static_cast<int>(whole + 360.0f) % 360) + (towards - whole);
  const bool up = t < r ? r - t > 180.0f : t - r < 180.0f;
  if (up) {
    r += kTurnStep;
    if (r > 360.0f)
      r -= 360.0f;
  } else {
    r -= kTurnStep;
    if (r < 0.0f)
      r += 360.0f;
  }
  return r;
}

void BulletFollowAction::resetState() {
  homing_ = true;
  target_ = {};
}

RoleBaseSprite* BulletFollowAction::getTarget() const {
  RoleBaseSprite* target = ActorHandles::getInstance().resolve(target_);
  if (!target || target->getDeadth() || !GameService::getInstance()->getEnemys().contains(target))
    return nullptr;
  return target;
}

// Uses getOwner() unchecked, so callers must test the owner first, as move does.
RoleBaseSprite* BulletFollowAction::chooseTarget() {
  if (!getOwner()->isPlayerSide())
    return dynamic_cast<RoleBaseSprite*>(GameService::getInstance()->getUserRoleNode());
  RoleBaseSprite* target = getTarget();
  if (!target) {
    target = nearestEnemy();
    target_ = handleOf(target);
  }
  return target;
}

RoleBaseSprite* BulletFollowAction::nearestEnemy() const {
  GameService* game = GameService::getInstance();
  const engine::Vec2 from = centreOf(*getOwner());
  RoleBaseSprite* nearest = nullptr;
  float best = kReach;
  const EnemyList& enemies = game->getEnemys();
  for (std::ptrdiff_t i = 0; i < enemies.size(); ++i) {
    RoleBaseSprite* enemy = RoleBaseSprite::ofFighter(enemies.face<BattleFighter>(i));
    if (!enemy || enemy->getDeadth() || !game->isInVisibleRange(enemy->getBoundingBox(), false))
      continue;
    const float distance = from.distance(centreOf(*enemy));
    // Each one taken must be nearer than the whole part of the best distance so far.
    if (distance < std::trunc(best)) {
      // Stored with its fraction: after 250.7, an enemy at 250.2 is not taken because 250.2 is not
      // below 250.
      best = distance;
      nearest = enemy;
    }
  }
  return nearest;
}
