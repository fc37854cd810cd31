// How an enemy takes hits and dies. For now a hit lowers its health and the hit that brings it
// to 0 ends the life: its kill drops and it leaves the battle. A hit it lives through knocks
// debris of its body type out; the kill of an ordinary flesh enemy, unless by fire or a cut
// across, throws its body parts (when visible) and blood.
#include <algorithm>
#include <cstdint>

#include "GameUI/Sprite/Element/DebrisBurst.h"
#include "GameUI/Sprite/Enemy/Enemy.h"

namespace {

// A hit throws one piece of debris, and one more for every this many percent of the maximum
// health it took; a kill of a flesh enemy throws kKillBloodPieces of blood besides its body
// parts, at most at kStrongestThrow.
constexpr int kPercentABloodPiece = 5;
constexpr int kKillBloodPieces = 3;
constexpr int kStrongestThrow = 5;

}  // namespace

void Enemy::underAttack(int damage, OwnerSpriteBase* /*attacker*/, const AttackNature& nature,
                        int bombBodyLevel, int flyBodyLevel, float angle) {
  if (dead_)
    return;
  const int maxHp = std::max(1, getMaxHp());
  const engine::Rect box = getBoundingBox();
  if (damage < getHp()) {
    setHp(getHp() - damage);
    const int percent = static_cast<int>(std::min<int64_t>(100, int64_t{damage} * 100 / maxHp));
    engine::Vec2 point = nature.getHitPoint();
    if (point == engine::Vec2())
      point = engine::Vec2(box.getMidX(), box.getMidY() - DebrisBurst::kBelowMiddle);
    DebrisBurst::showBloodCell(enemyInfo_->getBodyType(), percent / kPercentABloodPiece + 1, point,
                               box, 0);
    return;
  }
  setHp(0);
  dead_ = true;
  if (enemyInfo_->getEnemyType() == 0 && enemyInfo_->getBodyType() == DebrisBurst::FLESH &&
      nature.getNatureType() != AttackNature::NATURE_FIRE && !nature.getIsAcrossCutting()) {
    flyBodyLevel_ = flyBodyLevel;
    flyBodyAngle_ = angle;
    deathLevel_ = std::min(kStrongestThrow, bombBodyLevel + (damage >= maxHp ? 2 : 0));
    if (isVisible())
      showElementMove();
    showBloodCell(kKillBloodPieces,
                  engine::Vec2(box.getMinX(), box.getMidY() - DebrisBurst::kBelowMiddle));
  }
  onDead();
}

void Enemy::showElementMove() {
  const engine::Rect box = getBoundingBox();
  DebrisBurst::showElementMove(box, box, enemyId_, enemyInfo_->getBodyCount(), deathLevel_,
                               flyBodyLevel_, flyBodyAngle_);
}

void Enemy::showBloodCell(int count, const engine::Vec2& point) {
  DebrisBurst::showBloodCell(enemyInfo_->getBodyType(), count, point, getBoundingBox(),
                             deathLevel_);
}

void Enemy::onDead() {
  dropProps();
  leaveBattle();
}

void Enemy::animationEvent(engine::Armature* armature, engine::MovementEventType type,
                           const std::string& movementId) {
  RoleBaseSprite::animationEvent(armature, type, movementId);
}

void Enemy::onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                         int currentFrame) {
  RoleBaseSprite::onFrameEvent(bone, event, originFrame, currentFrame);
}

void Enemy::transform(int /*enemyId*/) {}

void Enemy::showSpark(const engine::Vec2& point, float angle) {
  RoleBaseSprite::showSpark(point, angle);
}
