/*
 * Gives the owner a short buff by two routes: AI adds it once the behaviour is ready and health is
 * low enough, while actionStart adds it whatever the health and ends at once.
 */
#include "GameUI/Sprite/Enemy/Support/EnemyActionAddBuff.h"

#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyActionSteps.h"
#include "Service/DataBase/Finders/EnemyAddBuffInfoFinder.h"

IMPLEMENT_CLASS(EnemyActionAddBuff)

bool EnemyActionAddBuff::init(int actionId) {
  setActionValue(-10);
  addBuffInfo_ =
      enemy_action_steps::readParameters<EnemyAddBuffInfoFinder>(actionId, CLAZZ.c_str());
  return addBuffInfo_ != nullptr;
}

bool EnemyActionAddBuff::isLowEnough() const {
  const Enemy* owner = getOwner();
  // With a limit of 30 and a maximum of 2000, 600 passes and 601 does not; doubles keep the
  // product from overflowing an int.
  return static_cast<double>(owner->getHp()) <=
         static_cast<double>(owner->getMaxHp()) * addBuffInfo_->getHpLimit() / 100.0;
}

void EnemyActionAddBuff::addTheBuff() {
  if (BuffHelper* buffs = getOwner()->getBuffHelper())
    buffs->addShortBuff(addBuffInfo_->getBuffId(), addBuffInfo_->getBuffValue(),
                        addBuffInfo_->getBuffDuration());
}

void EnemyActionAddBuff::AI(float dt) {
  EnemyAction::AI(dt);
  if (!getOwner())
    return;
  if (isReady() && isLowEnough()) {
    addTheBuff();
    (void)EnemyAction::actionStart();  // the base start always succeeds
  } else {
    // A frame that fails the test puts the value back to -10.
    setActionValue(-10);
  }
}

bool EnemyActionAddBuff::actionStart() {
  if (!getOwner())
    return false;
  addTheBuff();
  (void)EnemyAction::actionStart();  // the base start always succeeds
  onActionEnd();
  return true;
}
