/*
 * Turns elapsed time into melee strikes. AI advances the strike timer and the queued sounds, then
 * calls attack, which starts the movement and installs a frame event handler on the innermost
 * wingman. From there each event runs from the bone to its collider bodies, to a box in the
 * wingman's surroundings, to the obstacles and enemies that box meets. The row must have been read
 * by initInfo before AI or getAtt runs, since both use it unchecked.
 */
#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanAttack.h"

#include <algorithm>

#include "GameUI/Sprite/Wingman/WingmanDecorator/WingmanFighting.h"
#include "Service/DataBase/Finders/WingmanAttackInfoFinder.h"
#include "Service/Game/SoundService.h"
#include "engine/armature/Bone.h"

IMPLEMENT_CLASS(WingmanAttack)

namespace {

// The hit's nature of an `attackAttribute`: 1 fire, 2 ice, anything else none.
AttackNature::NatureType natureOf(int attackAttribute) {
  switch (attackAttribute) {
    case 1:
      return AttackNature::NATURE_FIRE;
    case 2:
      return AttackNature::NATURE_ICE;
    default:
      return AttackNature::NATURE_NONE;
  }
}

}  // namespace

WingmanAttack::WingmanAttack() {
  wingman_fighting::becomeFighter(*this);
}

bool WingmanAttack::initInfo() {
  info_ = readRow<WingmanAttackInfoFinder>(getDecoratorId());
  if (!info_)
    return false;
  // The nature is fixed once per row here; obstacleHit_ is left as constructed, so obstacles take
  // no nature from the row.
  enemyHit_.setNatureType(natureOf(info_->getAttackAttribute()));
  return true;
}

// Replaces the wrapped object's attack instead of adding to it. A base of 10, growth of 2.5 and
// level 3 give 17, the fraction being dropped.
int WingmanAttack::getAtt(AttackNature::WeaponType /*type*/) {
  return wingman_fighting::grown(info_->getBaseAtk(), info_->getGrowthAtk(), wingmanLevel());
}

// The timer and the sounds advance before the ban is checked, so a strike that fell due during a
// ban starts on the first AI after it.
void WingmanAttack::AI(float dt) {
  WingmanDecorator::AI(dt);
  attackTimer_ += dt * 1000.0f;
  playDueSounds(dt);
  if (getWingman()->getBanAttack())
    return;
  if (attackTimer_ >= static_cast<float>(info_->getAttackInterval()))
    attack();
}

// Entries are aged first, then played and erased by the same test, so each plays once. A strike
// queued by attack comes after this call in AI and is first aged on the next one: a delay of 500
// ms is stored as 0.5 and, at a dt of 0.25, plays on the second AI after the strike.
void WingmanAttack::playDueSounds(float dt) {
  for (float& left : pendingSounds_) left -= dt;
  const auto due = [](float left) { return left <= 0.0f; };
  for (const float left : pendingSounds_) {
    if (due(left))
      (void)SoundService::getInstance()->playEffect(info_->getSound(), false);  // fire and forget
  }
  pendingSounds_.erase(std::remove_if(pendingSounds_.begin(), pendingSounds_.end(), due),
                       pendingSounds_.end());
}

void WingmanAttack::attack() {
  if (!playAction(info_->getAnimationName()))
    return;
  // Restarting from 0 drops any excess: with an interval of 1000, a timer at 1010 does not carry
  // the 10 over.
  attackTimer_ = 0;
  if (!info_->getSound().empty())
    pendingSounds_.push_back(static_cast<float>(info_->getSoundDelay()) / 1000.0f);
  getWingman()->setFrameEventHandler(
      [this](engine::Bone* bone, const std::string& /*event*/) { hitWithBone(bone); });
}

void WingmanAttack::hitWithBone(engine::Bone* bone) {
  const engine::ColliderDetector* colliders = bone ? bone->getColliderDetector() : nullptr;
  if (!colliders)
    return;
  WingmanBase& wingman = *getWingman();
  // Bodies are tested one by one, so a target touching two of them is hit twice by one event. A
  // body without calculated vertices has no usable bounds and is skipped.
  for (const engine::ColliderBody& body : colliders->getColliderBodyList()) {
    if (!body.getCalculatedVertexList().empty())
      hitWithBox(bodyBox(body.getBoundingBox(), wingman));
  }
}

engine::Rect WingmanAttack::bodyBox(const engine::Rect& body, WingmanBase& wingman) {
  const engine::Rect area = wingman.getBoundingBox();
  // With an area from x 100 to 180 and a body at 10 of width 20, facing right gives 110, and
  // facing left gives 180 - 10 - 20 = 150, which keeps the same gap of 10 to the opposite edge.
  const float x = wingman.getScaleX() < 0.0f ? area.getMaxX() - body.getMinX() - body.size.width
                                             : area.getMinX() + body.getMinX();
  return engine::Rect(x, area.getMinY() + body.getMinY(), body.size.width, body.size.height);
}

void WingmanAttack::hitWithBox(const engine::Rect& box) {
  WingmanBase* wingman = getWingman();
  const int damage = getAtt(AttackNature::WEAPON_GUN);
  wingman_fighting::forEachObstacle([&](ObstaclesBase& obstacle) {
    if (obstacle.collisionCheck(box))
      obstacle.underAttack(damage, wingman, obstacleHit_, 0, 0, 0.0f);
  });
  const float facing = wingman->getScaleX();
  const float angle = facing == 1.0f ? 0.0f : 180.0f;
  wingman_fighting::forEachEnemy([&](Enemy& enemy) {
    if (!wingman_fighting::meets(enemy, box))
      return;
    enemy.underAttack(damage, wingman, enemyHit_, 0, 0, angle);
    (void)enemy.repulsed(wingman_fighting::kKnockBack * facing, 0.0f);  // a harder push stays
  });
}
