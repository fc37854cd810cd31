/*
 * Drops bullets from above around the player's character. The cooldown and the target's distance
 * set the value, the start turns the owner and plays the movement, and that movement's frame
 * events then trigger the rain or a view shake. Completion of the movement ends the run.
 */
#include "GameUI/Sprite/Enemy/Boss/EnemyAction1020.h"

#include <cmath>

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Bullet/BulletVO.h"
#include "GameUI/Sprite/Enemy/Boss/BossActionSteps.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Enemy/EnemyActionSteps.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Util/GameRandom.h"
#include "Util/UtilMath.h"

IMPLEMENT_CLASS(EnemyAction1020)

bool EnemyAction1020::init(int /*actionId*/) {
  setActionValue(boss_action_steps::kNotNow);
  setAttackRange(kReach);
  return true;
}

void EnemyAction1020::AI(float dt) {
  EnemyAction::AI(dt);
  Enemy* owner = getOwner();
  if (!owner)
    return;
  // In reach and ready, a new value from 90 to 99 is drawn on each call. Ready but out of reach,
  // the value from the last call stays.
  boss_action_steps::stateWhenReady(
      *this, [owner] { return std::fabs(owner->getUserDist().x) <= kReach; },
      [] { return boss_action_steps::spreadValue(90, 10); });
}

bool EnemyAction1020::actionStart() {
  return boss_action_steps::standAndStart(*this, kMovement, enemy_action_steps::faceTarget);
}

// The column comes from the given middle, but the height from the owner: with the middle at 1000
// and the owner's y at 200, the bullet starts at y 1000 and x between 700 and 1399. A shot that
// cannot be created is skipped without its sound.
void EnemyAction1020::dropOne(Enemy& owner, float middleX) {
  const engine::RefPtr<BulletVO> shot = BulletVO::create(&owner, kBulletAngle, kBulletSpeed, 0.0f,
                                                         0.0f, kBulletId, 0, 0, kBulletRange, 1.0f);
  if (!shot)
    return;
  shot->setStartX(middleX +
                  static_cast<float>(UtilMath::getRandNumber(kRightmostDrop, kLeftmostDrop)));
  shot->setStartY(owner.getY() + kRainHeight);
  // A bullet kind that cannot be fired is logged by the bullet; the rain goes on.
  (void)BulletBaseSprite::att(*shot);
  (void)SoundService::getInstance()->playEffect(kBulletSound, false);
}

void EnemyAction1020::rain(Enemy& owner) {
  // Read once per event, so all bullets of one rain spread around the same middle; without a
  // player they fall around the owner.
  const engine::Node* player = GameService::getInstance()->getUserRoleNode();
  const float middleX = player ? player->getBoundingBox().getMidX() : owner.getMidX();
  // A fresh draw before each bullet: the first two always fall, a third half the time.
  for (int i = 0; i <= static_cast<int>(GameRandom::next() % 2) + 1; ++i) dropOne(owner, middleX);
}

void EnemyAction1020::onFrameEvent(engine::Bone* /*bone*/, const std::string& event,
                                   int /*originFrame*/, int /*currentFrame*/) {
  Enemy* owner = getOwner();
  if (!owner)
    return;
  // A name holding both words only rains, as the shake is tested second.
  if (event.find(kVolleyEvent) != std::string::npos)
    rain(*owner);
  else if (event.find(kShakeEvent) != std::string::npos)
    GameService::getInstance()->runShakeAction(0);
}

void EnemyAction1020::animationEvent(engine::Armature* /*armature*/, engine::MovementEventType type,
                                     const std::string& /*movementId*/) {
  // A loop of the movement does not end the run; only completion does.
  boss_action_steps::endOnCompletion(*this, type, false);
}

void EnemyAction1020::loadTex() {
  (void)BulletBaseSprite::loadById(kBulletId);  // a kind without a row is logged there
}
