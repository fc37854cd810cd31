/*
 * Flies the wingman in straight legs, one per follow interval. `followUserRole` picks a target and
 * stores the whole way to it in `moveDelta_`; `move` then covers an equal share of that way at
 * each step and asks for the next decision when `moveTimer_` reaches the interval. `initPoint`
 * makes the same decision but covers the way in one jump. Facing and the attack ban are stored by
 * one decision and applied by the next.
 */
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanMove.h"

#include <algorithm>
#include <cmath>

#include "GameUI/Sprite/Role/UserRole.h"
#include "Service/DataBase/Finders/WingmanMoveInfoFinder.h"
#include "Service/Game/GameService.h"

IMPLEMENT_CLASS(WingmanMove)

namespace {

engine::Vec2 centreOf(const engine::Rect& box) {
  return engine::Vec2(box.getMidX(), box.getMidY());
}

// Moves the node and its logical position together.
void placeAt(WingmanBase& wingman, const engine::Vec2& point) {
  wingman.setPosition(point);
  wingman.setX(point.x);
  wingman.setY(point.y);
}

}  // namespace

bool WingmanMove::initInfo() {
  info_ = readRow<WingmanMoveInfoFinder>(getDecoratorId());
  return info_ != nullptr;
}

bool WingmanMove::setWingman(WingmanBase* inner, int decoratorId) {
  if (!WingmanDecorator::setWingman(inner, decoratorId))
    return false;
  initPoint();
  return true;
}

void WingmanMove::initPoint() {
  WingmanDecorator::initPoint();
  if (!owner())
    return;
  followUserRole();
  WingmanBase* wingman = getWingman();
  // The whole way is covered here, so `moveDelta_` is cleared afterwards; otherwise the next
  // `move` calls would fly it a second time.
  placeAt(*wingman, wingman->getPosition() + moveDelta_);
  moveDelta_ = engine::Vec2();
}

void WingmanMove::move(float dt) {
  WingmanDecorator::move(dt);
  WingmanBase* wingman = getWingman();
  // A banned wingman also stops counting time, so its leg resumes where it stood.
  if (wingman->getBanMove() || !owner())
    return;
  const float millis = dt * 1000.0f;
  moveTimer_ += static_cast<int>(millis);
  // `moveDelta_` is the full leg and does not shrink on the way, which keeps the speed even: with
  // an interval of 500 and steps of 20 ms the share is 0.04, and 25 steps cover it.
  if (std::fabs(moveDelta_.x) > kStillDistance || std::fabs(moveDelta_.y) > kStillDistance) {
    const int interval = info_->getFollowInterval();
    // No interval to spread the flight over: straight onto the target.
    const float share = interval > 0 ? millis / static_cast<float>(interval) : 1.0f;
    placeAt(*wingman, wingman->getPosition() + moveDelta_ * share);
    // Refused while an action plays: the wingman flies on in that movement.
    (void)wingman->playAnimation(info_->getAnimationName(), kIdlePriority, kIdlePriority);
  } else {
    wingman->playAnimation(kBattleWait);
  }
  if (moveTimer_ >= info_->getFollowInterval())
    followUserRole();
}

void WingmanMove::followUserRole() {
  UserRole* role = owner();
  if (!role)
    return;
  WingmanBase* wingman = getWingman();
  moveTimer_ = 0;
  // The ban and the facing from the last decision are applied before new ones are stored; swapping
  // these lines would remove the delay. The enemy search below also reads this delayed facing.
  wingman->setBanAttack(noEnemyAhead_);
  wingman->setScaleX(lastFacing_);
  lastFacing_ = role->getScaleX();
  const engine::Size size = role->getContentSize();
  const float offsetX = static_cast<float>(info_->getOffsetX());
  // Only the row's offset is mirrored, not the half size: offset (-60, 20) on an 80 x 100
  // character gives (-20, 70) facing right and (100, 70) facing left.
  followOffset_ = engine::Vec2(role->getScaleX() < 0.0f ? -offsetX : offsetX,
                               static_cast<float>(info_->getOffsetY())) +
                  engine::Vec2(size.width / 2, size.height / 2);
  engine::Vec2 target = role->getPosition() + followOffset_;
  // The search runs only when the character's own check found an enemy, and it may change
  // `target`, so `moveDelta_` has to be computed after it.
  noEnemyAhead_ = !role->isAreThereEnemy(kSearchWidth, kSearchHeight) || !shiftTowardEnemy(target);
  moveDelta_ = target - wingman->getPosition();
}

bool WingmanMove::shiftTowardEnemy(engine::Vec2& target) {
  WingmanBase* wingman = getWingman();
  const float facing = wingman->getScaleX();
  const float wingmanX = centreOf(wingman->getBoundingBox()).x;
  const auto maxFloat = static_cast<float>(info_->getMaxFloat());
  const auto maxSink = static_cast<float>(info_->getMaxSink());
  bool found = false;
  float bestScore = 0.0f;
  float bestShift = 0.0f;
  for (engine::Node* enemy : GameService::getInstance()->getEnemys()) {
    const engine::Rect box = enemy->getBoundingBox();
    const engine::Vec2 centre = centreOf(box);
    const float dx = centre.x - wingmanX;
    if (dx * facing <= 0.0f)
      continue;  // behind the wingman
    // Measured from the box edges, so a tall enemy counts as soon as its near edge is in range:
    // with `maxSink` 50 its top may lie up to 120 below the target.
    if (target.y - box.getMaxY() > maxSink * 1.2f + 60.0f ||
        box.getMinY() - target.y > maxFloat * 1.2f + 60.0f)
      continue;  // too far below or above
    const float j = centre.y - target.y;
    const bool aboveReach = j > maxFloat;
    const float shift = aboveReach ? maxFloat : std::max(j, -maxSink);
    // With `maxFloat` 100, an enemy 200 away and 130 up scores 130200 and loses to one 500 away
    // and 90 up, which scores 590.
    const float score = std::fabs(dx) + std::fabs(j) * (aboveReach ? 1000.0f : 1.0f);
    // A later enemy of the same score takes the place of the earlier one.
    if (!found || score <= bestScore) {
      found = true;
      bestScore = score;
      bestShift = shift;
    }
  }
  if (found)
    target.y += bestShift;
  return found;
}
