#include "GameUI/Sprite/Enemy/Attack/EnemyActionMoveAttack.h"

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyActionSteps.h"
#include "Service/DataBase/Finders/EnemyMoveAttackInfoFinder.h"
#include "Service/Game/SoundService.h"

IMPLEMENT_CLASS(EnemyActionMoveAttack)

bool EnemyActionMoveAttack::init(int actionId) {
  if (!EnemyActionAttack::init(actionId))
    return false;
  moveAttackInfo_ =
      enemy_action_steps::readParameters<EnemyMoveAttackInfoFinder>(actionId, CLAZZ.c_str());
  return moveAttackInfo_ != nullptr;
}

std::string EnemyActionMoveAttack::firstMovement() const {
  if (!moveAttackInfo_->getStartAnmName().empty())
    return moveAttackInfo_->getStartAnmName();
  if (!moveAttackInfo_->getLoopAnmName().empty())
    return moveAttackInfo_->getLoopAnmName();
  return moveAttackInfo_->getEndAnmName();
}

float EnemyActionMoveAttack::runX() const {
  const Enemy& owner = *getOwner();
  return owner.getX() + owner.getContentSize().width / 2.0f;
}

void EnemyActionMoveAttack::startLoop() {
  loopElapsed_ = 0.0f;
  lastX_ = runX();
  moveStart(static_cast<int>(moveAttackInfo_->getMoveSpeed()));
}

bool EnemyActionMoveAttack::actionStart() {
  Enemy* owner = getOwner();
  const std::string movement = firstMovement();
  if (!owner || !owner->playAnimation(movement, kActionPriority, kActionLevel))
    return false;
  ++count_;
  loopElapsed_ = 0.0f;
  owner->setBattling(true);
  owner->setState(0);
  enemy_action_steps::faceTarget(*owner);
  if (movement == moveAttackInfo_->getLoopAnmName())
    startLoop();
  (void)SoundService::getInstance()->playEffect(getAttackInfo()->getSound(), false);
  return EnemyAction::actionStart();
}

void EnemyActionMoveAttack::move(float dt) {
  Enemy* owner = getOwner();
  // Only the running loop is timed and can be blocked; start and end movements play out.
  if (!owner || moveAttackInfo_->getLoopTime() == 0.0f || !isMoving())
    return;
  loopElapsed_ += dt;
  const float x = runX();
  const bool blocked = x == lastX_;
  lastX_ = x;
  if (!blocked && loopElapsed_ < moveAttackInfo_->getLoopTime())
    return;
  moveEnd();
  const std::string end = moveAttackInfo_->getEndAnmName();
  // The loop and the end follow the run's first movement as its next segments.
  if (end.empty() || !owner->playAnimation(end, kActionPriority, kSegmentLevel))
    onActionEnd();
}

void EnemyActionMoveAttack::animationEvent(engine::Armature* /*armature*/,
                                           engine::MovementEventType type,
                                           const std::string& movementId) {
  if (!getOwner() || type != engine::MovementEventType::COMPLETE)
    return;
  // The loop is the next segment of the running start: at the start's own level it would be
  // refused by the priority the start holds.
  if (movementId == moveAttackInfo_->getStartAnmName() &&
      getOwner()->playAnimation(moveAttackInfo_->getLoopAnmName(), kActionPriority,
                                kSegmentLevel)) {
    startLoop();
    return;
  }
  onActionEnd();
}

void EnemyActionMoveAttack::onActionEnd() {
  moveEnd();
  EnemyAction::onActionEnd();
  if (count_ < moveAttackInfo_->getCount()) {
    if (!actionStart())
      count_ = 0;  // the next run was refused: the charge is over
    return;
  }
  count_ = 0;
}
