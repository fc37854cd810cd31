/*
 * Turns a bullet into an explosion that deals area damage. onBomb starts the animation and marks
 * the bullet as bombing, move feeds the loop timer, and onFrameEvent turns the collider bodies of
 * a bone into boxes that blast tests against the targets. The base class's loop phase links them:
 * it decides whether a role can be hurt repeatedly.
 */
#include "GameUI/Sprite/Bullet/BulletBombAction.h"

#include "GameUI/Sprite/Bullet/BulletBaseSprite.h"
#include "GameUI/Sprite/Obstacles/ObstaclesBase.h"
#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Model/Data/AttackNature.h"
#include "Service/Game/GameService.h"
#include "engine/armature/Bone.h"
#include "engine/armature/ColliderDetector.h"

IMPLEMENT_CLASS(BulletBombAction)

void BulletBombAction::onBomb() {
  BulletBaseSprite* bullet = getOwner();
  if (!bullet)
    return;
  // The base plays the sound only when a start movement completes, so a blast that goes straight
  // to its end movement has to play it here.
  if (!startBlast())
    playSound();
  if (getBulletBombInfo()->getkeepAngle() == 0)
    bullet->setRotation(0.0f);
  bullet->setBombing(true);
  bullet->setNatureType(getBulletBombInfo()->getNatureType());
}

void BulletBombAction::move(float dt) {
  // stepLoop uses the owner without a check, so the check belongs here.
  if (getOwner())
    stepLoop(dt);
}

void BulletBombAction::onFrameEvent(engine::Bone* bone, const std::string& event,
                                    int /*originFrame*/, int /*currentFrame*/) {
  BulletBaseSprite* bullet = getOwner();
  if (!bullet || !bone || GameService::getInstance()->getPause() ||
      event.find(kCollisionEvent) == std::string::npos)
    return;
  const engine::ColliderDetector* colliders = bone->getColliderDetector();
  if (!colliders)
    return;
  const engine::Vec2 at(bullet->getX(), bullet->getY());
  // A lingering blast hurts at each of its collision events, a one-off blast once a target.
  const bool once = !inLoopPhase();
  for (const engine::ColliderBody& body : colliders->getColliderBodyList()) {
    // A body without calculated vertices has no box to test.
    if (!body.getCalculatedVertexList().empty())
      blast(blastBox(body, at, bullet->getScaleX()), once);
  }
}

void BulletBombAction::blast(const engine::Rect& box, bool once) const {
  BulletBaseSprite* bullet = getOwner();
  GameService* game = GameService::getInstance();
  const engine::Vec2 noTurn;
  if (bullet->getType() == BulletBaseSprite::kHurtsPlayer) {
    auto* player = dynamic_cast<RoleBaseSprite*>(game->getUserRoleNode());
    if (player && player->collisionCheck(box, 0.0f, noTurn))
      bullet->attRole(player, once);
    // A shot that hurts the player stops here, even on a miss, and never touches obstacles or
    // enemies.
    return;
  }
  // By index: a hit may make the level scripts change the lists.
  const ObstacleList& obstacles = game->getObstacles();
  for (std::ptrdiff_t i = 0; i < obstacles.size(); ++i) {
    auto* obstacle = dynamic_cast<ObstaclesBase*>(obstacles.at(i));
    // `once` does not limit obstacles: each box that meets one attacks it again, so two bodies of
    // a bone over the same obstacle make two attacks of 2000 in a single event.
    if (obstacle && obstacle->getBoundingBox().intersectsRect(box))
      obstacle->underAttack(kObstacleDamage, bullet->getOwner(), AttackNature(), 0, 0, 0.0f);
  }
  const EnemyList& enemies = game->getEnemys();
  for (std::ptrdiff_t i = 0; i < enemies.size(); ++i) {
    auto* enemy = dynamic_cast<RoleBaseSprite*>(enemies.at(i));
    if (!enemy || !enemy->collisionCheck(box, 0.0f, noTurn))
      continue;
    // Set before attRole so that the bullet's attack nature already names the grenade when the hit
    // is made.
    bullet->getAttackNature().setWeaponType(AttackNature::WEAPON_GRENADE);
    bullet->attRole(enemy, once);
  }
}
