/*
 * Lets the owner fire a volley as one of its competing actions. AI scores the chance through
 * volleyValue, actionStart plays the firing movement, and that movement's frame events raise the
 * volleys until its completion ends the action. bulletAttackInfo_ supplies the reach, the weight,
 * the movement, the sound and the default volley, so init must have succeeded before AI or
 * actionStart runs.
 */
#include "GameUI/Sprite/Enemy/Attack/EnemyActionBulletAttack.h"

#include <cmath>

#include "GameUI/Sprite/Enemy/Attack/EnemyVolley.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyActionSteps.h"
#include "Service/DataBase/Finders/EnemyBulletAttackInfoFinder.h"
#include "Service/Game/SoundService.h"
#include "Util/GameRandom.h"

IMPLEMENT_CLASS(EnemyActionBulletAttack)

bool EnemyActionBulletAttack::init(int actionId) {
  setActionValue(-10);
  bulletAttackInfo_ =
      enemy_action_steps::readParameters<EnemyBulletAttackInfoFinder>(actionId, CLAZZ.c_str());
  if (!bulletAttackInfo_)
    return false;
  setAttackRange(static_cast<float>(bulletAttackInfo_->getFrontRange()));
  return true;
}

// With attPercentage 50, front range 400 and a target 200 away, f is 0.6 and the value is 24 + 20
// plus a random 0 to 9, less 5: 39 to 48. A target exactly at the range still counts.
int EnemyActionBulletAttack::volleyValue() const {
  const Enemy* owner = getOwner();
  const EnemyBulletAttackInfo& info = *bulletAttackInfo_;
  const engine::Vec2 d = owner->getUserDist();
  const float front = static_cast<float>(info.getFrontRange());
  if (std::fabs(d.y) > static_cast<float>(info.getYRange()) || std::fabs(d.x) > front)
    return 0;
  const float p = static_cast<float>(info.getAttPercentage()) / 100.0f;
  float f = 0.0f;
  // An owner without an info record is handled like one that may not turn.
  if (owner->getEnemyInfo() && owner->getEnemyInfo()->getBanTurn() == 0) {
    f = std::fabs(d.x) / front + 0.1f;
  } else {
    const bool facingLeft = owner->getState() == 0 || owner->getState() == 1;
    const bool inFront = facingLeft ? d.x < 0.0f : (owner->getState() == 2 && d.x > 0.0f);
    // A target behind an owner that cannot turn leaves f at 0, so the value falls to 15 to 24
    // whatever the distance.
    if (inFront)
      f = std::fabs(d.x) / std::fabs(front) + 0.1f;
  }
  return static_cast<int>(f * p * 80.0f + 20.0f + static_cast<float>(GameRandom::next() % 10) -
                          5.0f);
}

void EnemyActionBulletAttack::AI(float dt) {
  EnemyAction::AI(dt);
  Enemy* owner = getOwner();
  if (!owner)
    return;
  if (!enemy_action_steps::mayAct(*this, *owner))
    setActionValue(kNotNow);
  else
    setActionValue(volleyValue());
}

bool EnemyActionBulletAttack::actionStart() {
  Enemy* owner = getOwner();
  if (!owner ||
      !owner->playAnimation(bulletAttackInfo_->getAnimationName(), kActionPriority, kActionLevel))
    return false;
  owner->setState(0);
  owner->setBattling(true);
  // Turns only an owner whose record allows it; the others fire the way they already face.
  if (owner->getEnemyInfo() && owner->getEnemyInfo()->getBanTurn() == 0)
    enemy_action_steps::faceTarget(*owner);
  (void)SoundService::getInstance()->playEffect(bulletAttackInfo_->getSound(), false);
  return EnemyAction::actionStart();
}

void EnemyActionBulletAttack::onFrameEvent(engine::Bone* /*bone*/, const std::string& event,
                                           int /*originFrame*/, int /*currentFrame*/) {
  Enemy* owner = getOwner();
  if (!owner || event.find(enemy_volley::kVolleyEvent) == std::string::npos)
    return;
  enemy_volley::raise(*owner,
                      enemy_volley::volleyOf(event, bulletAttackInfo_->getFiredBulletsInfo()));
}

void EnemyActionBulletAttack::animationEvent(engine::Armature* /*armature*/,
                                             engine::MovementEventType type,
                                             const std::string& /*movementId*/) {
  if (type == engine::MovementEventType::COMPLETE)
    onActionEnd();
}

void EnemyActionBulletAttack::loadTex() {
  // bulletAttackInfo_ is null until init has read a record, so it is tested before use.
  enemy_volley::preload(bulletAttackInfo_ ? bulletAttackInfo_->getFiredBulletsInfo() : nullptr,
                        CLAZZ.c_str());
}
