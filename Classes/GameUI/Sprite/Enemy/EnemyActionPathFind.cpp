#include "GameUI/Sprite/Enemy/EnemyActionPathFind.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyWalkSteps.h"
#include "Service/DataBase/Finders/EnemyPathFindInfoFinder.h"
#include "Service/Game/GameService.h"
#include "Service/Game/Path.h"
#include "Service/Game/PathFindService.h"
#include "Service/Game/PathWalker.h"
#include "Util/GameRandom.h"

IMPLEMENT_CLASS(EnemyActionPathFind)

namespace {

// A draw in [0, 1).
float draw() {
  return static_cast<float>(GameRandom::next()) / 2147483648.0f;
}

// The world x of a point at that offset on the land; 0 for an unknown land.
float landX(int landId, int offset) {
  Land* land = PathFindService::getInstance()->getLandById(landId);
  return land && land->getShape() ? land->getShape()->getX() + static_cast<float>(offset) : 0.0f;
}

PathWalker walkerOf(Enemy& owner) {
  return PathWalker::of(*owner.getEnemyInfo(), owner.getContentSize().height);
}

}  // namespace

bool EnemyActionPathFind::init(int actionId) {
  pathFindInfo_ = enemy_walk::readRecord<EnemyPathFindInfoFinder>(actionId);
  if (!pathFindInfo_)
    return false;
  // The walk step is made with the behaviour, so that no planning in the battle allocates one.
  walk_ = Path::create(0, 0, 0);
  Enemy* owner = getOwner();
  Terrain* terrain = GameService::getInstance()->getTerrain();
  if (owner && owner->getEnemyInfo() && terrain)
    PathFindService::getInstance()->readMap(walkerOf(*owner), *terrain);
  return true;
}

CollisionShape* EnemyActionPathFind::getTargetShape(int& offset) {
  CollisionShape* under = getOwner()->getNowOnShape(true);
  if (randShape_ && randShape_.get() == under)
    randShape_ = nullptr;  // reached
  if (!randShape_ && wanderTime_ > pathFindInfo_->getRandInterval() && draw() < 0.5f) {
    wanderTime_ = 0.0f;
    randShape_ = PathFindService::getInstance()->getRandShape();
  }
  if (randShape_) {
    offset = static_cast<int>(randShape_->getWidth() * (draw() * 0.5f + 0.2f));
    return randShape_.get();
  }
  auto* player = dynamic_cast<RoleBaseSprite*>(GameService::getInstance()->getUserRoleNode());
  CollisionShape* goal = player ? player->getNowOnShape(true) : nullptr;
  if (!goal)
    return nullptr;
  const int spread = static_cast<int>(GameRandom::next() % kGoalSpread) - kGoalSpread / 2;
  offset = static_cast<int>(player->getRoleX() - goal->getX() + static_cast<float>(spread));
  return goal;
}

bool EnemyActionPathFind::isSetAside(const Path& step) const {
  const PathInfo* info = step.getPathInfo();
  if (!info)
    return false;
  for (const SetAside& entry : setAside_) {
    if (entry.secondsLeft > 0.0f && entry.land1Id == info->getLand1Id() &&
        entry.land1X == info->getLand1X() && entry.land2Id == info->getLand2Id() &&
        entry.land2X == info->getLand2X() && entry.pathType == info->getPathType())
      return true;
  }
  return false;
}

void EnemyActionPathFind::setAside(const Path& step) {
  const PathInfo* info = step.getPathInfo();
  if (!info)
    return;
  // The slot with the least time left makes room.
  SetAside* slot = &setAside_[0];
  for (SetAside& entry : setAside_) {
    if (entry.secondsLeft < slot->secondsLeft)
      slot = &entry;
  }
  *slot = SetAside{info->getLand1Id(), info->getLand1X(),   info->getLand2Id(),
                   info->getLand2X(),  info->getPathType(), kSetAsideSeconds};
}

void EnemyActionPathFind::countSetAsideDown(float dt) {
  for (SetAside& entry : setAside_) entry.secondsLeft = std::max(0.0f, entry.secondsLeft - dt);
}

void EnemyActionPathFind::dropWhenArrived() {
  Enemy* owner = getOwner();
  const PathInfo* info = target_ ? target_->getPathInfo() : nullptr;
  if (!info)
    return;
  CollisionShape* under = owner->getNowOnShape(true);
  const int endX = static_cast<int>(landX(info->getLand2Id(), info->getLand2X()));
  if (under && under->getId() == info->getLand2Id() &&
      std::abs(static_cast<int>(owner->getRoleX()) - endX) <= kPointReach)
    target_ = nullptr;
}

bool EnemyActionPathFind::computeTarget() {
  planTime_ = 0.0f;
  target_ = nullptr;
  Enemy* owner = getOwner();
  Terrain* terrain = GameService::getInstance()->getTerrain();
  if (!owner || !owner->getEnemyInfo() || !terrain)
    return false;
  CollisionShape* under = owner->getNowOnShape(true);
  int goalX = 0;
  CollisionShape* goal = under ? getTargetShape(goalX) : nullptr;
  if (!goal)
    return false;
  const int x = static_cast<int>(owner->getRoleX() - under->getX());
  if (goal != under || std::abs(x - goalX) > kGoalReach) {
    // A walk answer is written into this behaviour's own step (target_ no longer holds it
    // here), unless another holder still has it: then it is left to them and a new one made.
    if (walk_ && walk_->getReferenceCount() > 1)
      walk_ = nullptr;
    engine::RefPtr<Path> step = PathFindService::getInstance()->pathFind(
        walkerOf(*owner), *terrain, under->getId(), x, goal->getId(), goalX, &walk_);
    // A step this enemy fell off a moment ago is not taken again yet.
    if (step && !isSetAside(*step))
      target_ = step;
  }
  dropWhenArrived();
  return target_ != nullptr;
}

void EnemyActionPathFind::AI(float dt) {
  EnemyAction::AI(dt);
  Enemy* owner = getOwner();
  countSetAsideDown(dt);
  if (owner && owner->isAlert() && (target_ || computeTarget())) {
    const bool inAir = owner->getNowOnShape(true) == nullptr;
    setActionValue(getActioning() && inAir ? kAirValue : kFollowValue);
  } else {
    setActionValue(0);
  }
  wanderTime_ += dt;
}

bool EnemyActionPathFind::actionStart() {
  Enemy* owner = getOwner();
  if (!owner || !owner->getNowOnShape(true) || !computeTarget())
    return false;
  dropWhenArrived();
  if (!owner->playAnimation(pathFindInfo_->getWalkAnm(), kLoopPriority, kLoopLevel))
    return false;
  return EnemyAction::actionStart();
}

void EnemyActionPathFind::move(float dt) {
  Enemy* owner = getOwner();
  if (!owner)
    return;
  CollisionShape* under = owner->getNowOnShape(true);
  if (!under)
    return;  // in the air the jump carries it
  if (!target_ && !computeTarget()) {
    onActionEnd();
    return;
  }
  followStep(*under, dt);
}

void EnemyActionPathFind::followStep(CollisionShape& under, float dt) {
  Enemy* owner = getOwner();
  // Requested every frame: refused while a movement of priority plays, taken up after it.
  (void)owner->playAnimation(pathFindInfo_->getWalkAnm(), kLoopPriority, kLoopLevel);
  const PathInfo* info = target_->getPathInfo();
  if (!info)
    return;
  const float x = owner->getRoleX();
  const float endX = landX(info->getLand2Id(), info->getLand2X());
  const float startX = landX(info->getLand1Id(), info->getLand1X());
  if (under.getId() == info->getLand2Id() || info->getPathType() == Path::kDrop) {
    if (std::fabs(x - endX) <= static_cast<float>(kPointReach)) {
      target_ = nullptr;
      (void)computeTarget();  // none: the next standing frame ends the walk
      return;
    }
    owner->setState(x < endX ? 2 : 1);
  } else if (under.getId() == info->getLand1Id()) {
    if (std::fabs(x - startX) <= static_cast<float>(kPointReach)) {
      owner->setState(x < endX ? 2 : 1);
      if (info->getPathType() == Path::kJump)
        owner->jump();
      else if (info->getPathType() == Path::kDoubleJump)
        owner->jump_jump();
    } else {
      owner->setState(x < startX ? 2 : 1);
    }
  } else {
    // It left the route: this enemy sets the step aside for a while and plans anew; the
    // kind's shared graph keeps it.
    setAside(*target_);
    (void)computeTarget();
  }
  planTime_ += dt;
  if (!target_)
    return;
  const PathInfo* current = target_->getPathInfo();
  const bool walkOnOneLand = current && current->getLand1Id() == current->getLand2Id();
  if ((walkOnOneLand && planTime_ > kWalkReplanSeconds) || planTime_ > kReplanSeconds)
    (void)computeTarget();  // re-planned at least every 2 s, the graph unchanged
}
