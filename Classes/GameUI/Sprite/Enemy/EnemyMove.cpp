// An enemy's movement step: its once-a-second status tick (regeneration, burning), its speed,
// the entry drop, the base walk and fall, the edge guard of enemies that cannot jump, bosses kept
// on screen, its behaviours' own movement, its badges, its own collision shapes following it and
// the fall out of the map.
#include <algorithm>
#include <cmath>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/Game/GameService.h"
#include "Service/Game/TerrainContact.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kTickSeconds = 1.0f;
// Buff 12 regenerates that percent of the maximum health a second; buff 112 burns.
constexpr int kRegenerationBuff = 12;
// The player's buff 25 scales the burning in percent.
constexpr int kBurnScaleBuff = 25;
constexpr int kLeastBurn = 5;
// Walking speeds per speed point of the row: battling (or not an ordinary enemy), and calm.
constexpr float kBattlingSpeed = 0.1f;
constexpr float kCalmSpeed = 0.07f;
// The pull of an entry drop, per frame.
constexpr float kLandingPull = 1.5f;
// The edge guard keeps the body this share of its width on the shape.
constexpr float kLeftEdgeShare = 0.2f;
constexpr float kRightEdgeShare = 0.8f;
// Bosses stay this far inside the 800 wide view.
constexpr float kViewWidth = 800.0f;
constexpr float kBossViewMargin = 90.0f;
// The birth point follows the enemy when it has moved this far up or down.
constexpr float kBirthPointDrift = 30.0f;
constexpr float kFallenOut = -300.0f;

[[nodiscard]] float burnScale() {
  const UserRole* player = UserRole::inBattle();
  const BuffHelper* buffs = player ? player->getBuffHelper() : nullptr;
  const int scale = buffs ? buffs->getBuffValue(kBurnScaleBuff) : 0;
  return scale > 0 ? static_cast<float>(scale) / 100.0f : 1.0f;
}

}  // namespace

void Enemy::move(float dt) {
  statusTick(dt);
  GameService* battle = GameService::getInstance();
  if (!battle->isInVisibleRange(getBoundingBox(), true)) {
    setVisible(false);
    if (BuffHelper* buffs = getBuffHelper())
      buffs->move(dt);
    return;
  }
  if (!dead_)
    setVisible(true);
  const bool floating = enemyInfo_->getisFly() != 0 && !dead_;
  if (floating) {
    setCollidingTypeX(TerrainContact::kFree);
    setAy(0.0f);
  }
  const float factor = battling_ || enemyInfo_->getEnemyType() != 0 ? kBattlingSpeed : kCalmSpeed;
  setMoveSpeed(static_cast<float>(enemyInfo_->getSpeed()) * factor + getSpeedOffset());
  if (landing_ && !dead_)
    setAy(getAy() - kLandingPull * dt / kFrameSeconds);
  const float startX = getX();
  const float startY = getY();
  RoleBaseSprite::move(dt);
  if (floating) {
    // A flying enemy ignores gravity: only its behaviours move it up or down.
    setY(startY);
    setAy(0.0f);
  }
  guardEdges(startX);
  keepBossOnScreen(startX);
  eachAction(true, [dt](EnemyAction& action) { action.move(dt); });
  placeBadges();
  if (std::abs(getY() - birthPoint_.y) > kBirthPointDrift)
    birthPoint_ = engine::Vec2(getX(), getY());
  setPosition(getX(), getY());
  followOwnShapes();
  if (getGun())
    aimGun(dt);
  if (getY() < kFallenOut && !dead_)
    onDead();
}

void Enemy::statusTick(float dt) {
  secondTimer_ += dt;
  if (secondTimer_ < kTickSeconds)
    return;
  secondTimer_ = 0.0f;
  const int regeneration = buffValue(kRegenerationBuff);
  if (regeneration != 0) {
    changeHp(static_cast<int>(static_cast<int64_t>(regeneration) * getMaxHp() / 100));
    showHpBg();
  }
  if (buffValue(kBurningBuff) != 0 && !dead_) {
    const int damage = std::max(kLeastBurn, static_cast<int>(burnScale() * burnDamage_));
    underAttack(damage, nullptr, AttackNature(), 0, 0, 0.0f);
  }
}

void Enemy::guardEdges(float startX) {
  if (getCollidingTypeY() != TerrainContact::kStanding || enemyInfo_->getisFly() != 0 ||
      !enemyInfo_->getJumpAnm().empty())
    return;
  const CollisionShape* shape = getNowOnShape(false);
  if (!shape)
    return;
  const float width = getContentSize().width;
  const bool beyondLeft = getScaleX() < 0.0f && shape->getLeftEdge() != 0 &&
                          getX() < shape->getX() + kLeftEdgeShare * width;
  const bool beyondRight = getScaleX() > 0.0f && shape->getRightEdge() != 0 &&
                           getX() > shape->getX() + shape->getWidth() - kRightEdgeShare * width;
  if (beyondLeft || beyondRight)
    setX(std::trunc(startX));
}

void Enemy::keepBossOnScreen(float startX) {
  if (enemyInfo_->getEnemyType() != kBossType)
    return;
  const GameService* battle = GameService::getInstance();
  const float scale = battle->getMapScale() != 0.0f ? battle->getMapScale() : 1.0f;
  const float halfWidth = getContentSize().width / 2.0f;
  const float right = (kViewWidth - battle->getNowMapX()) / scale - halfWidth - kBossViewMargin;
  const float left = -battle->getNowMapX() / scale - halfWidth + kBossViewMargin;
  const float x = getX();
  if ((x > right && x > startX) || (x < left && x < startX))
    setX(startX);
}

void Enemy::onSoftPause() {
  if (enemyInfo_->getEnemyType() == 0)
    setState(0);
}

void Enemy::followOwnShapes() {
  const engine::Vec2 change = getPosition() - previousPosition_;
  previousPosition_ = getPosition();
  if (change == engine::Vec2() || !getInitCollision())
    return;
  for (CollisionShape* shape : getCollisionShapes()) {
    shape->setX(shape->getX() + change.x);
    shape->setY(shape->getY() + change.y);
  }
}

void Enemy::placeBadges() {
  const float facing = getScaleX() < 0.0f ? -1.0f : 1.0f;
  if (extraArmature_)
    extraArmature_->setScaleX(facing);
  const engine::Size size = getContentSize();
  for (engine::Armature* badge : {jingYingBadge_.get(), shouWeiBadge_.get()}) {
    if (!badge)
      continue;
    // Mirrored with the enemy and turned back by its own scale, it stays readable.
    const float halfBadge = badge->getContentSize().width / 2.0f;
    badge->setPosition(size.width / 2.0f - facing * halfBadge, size.height);
    badge->setScaleX(facing);
  }
}
